#pragma once

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedText.h"
#include "framework/tweening/TweenHelper.h"

/// Counts in a label, in whole numbers with group separators.
class LocalizedIntegerTweenHelper : public TweenHelper {
public:
    explicit LocalizedIntegerTweenHelper(LocalizedText& text, float tweenTime = 1)
        : TweenHelper(tweenTime), _text(text) {}

private:
    void UpdateValue(Decimal value) override { _text->SetLocalizedString(Localization::Integer(value)); }

    Handle<LocalizedText> _text;
};

/// The amount on a progress bar counts in just the same way.
using CurrencyProgressbarTweenHelper = LocalizedIntegerTweenHelper;
