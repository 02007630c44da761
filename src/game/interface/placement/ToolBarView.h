#pragma once

#include "framework/localization/LocalizedString.h"
#include "game/interface/kit/Node.h"
#include "game/interface/popups/PopupBaseView.h"

class LocalizedText;

/// Base of the bars that slide up from the lower edge. They have no backdrop, so the island goes on taking taps.
class ToolBarView : public PopupBaseView {
public:
    void SetHintText(LocalizedString text);

protected:
    /// Puts `tools` on the bar, under the hint.
    void BuildBar(const Kit::Node& tools);

private:
    Handle<LocalizedText> _hintLabel;
};
