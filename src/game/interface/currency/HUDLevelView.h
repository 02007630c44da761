#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/interface/currency/CurrencyTweenHelper.h"

class LocalizedText;

namespace KVB {

/// The player's level, and the bar towards the next. On a level-up the bar fills to its end, the number changes, and
/// the bar fills again from empty.
class HUDLevelView final : public CurrencyTweenHelper {
public:
    HUDLevelView(Tweening::Tweener& iconTweener, LocalizedText& levelLabel, Engine::UI::Image& levelProgressBar);

    /// The progress comes from the game state; the icon only says when to show it.
    void FlyingCurrencyFinishedPlaying(const TALMOEngine::CurrencyValue& earnedCurrency) override;

private:
    void OnStart() override;
    void UpdateValue(Decimal value) override;
    void OnFinishedTweening();

    Handle<LocalizedText> _levelLabel;
    Handle<Engine::UI::Image> _levelProgressBar;
    int _currentLevel = 0;
    Decimal _currentProgress;
    bool _hasLevelledUp = false;
};

} // namespace KVB
