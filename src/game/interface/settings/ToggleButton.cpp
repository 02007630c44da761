#include "game/interface/settings/ToggleButton.h"

void ToggleButton::SetState(bool isEnabled, LocalizedString text) {
    const Look& look = isEnabled ? _enabled : _disabled;
    _text->SetLocalizedString(std::move(text));
    _buttonImage->SetSprite(look.buttonSprite);

    Engine::UI::Label& label = _text->TextField();
    Engine::UI::LabelStyle style = label.Style();
    style.effects.outlineColor = style.effects.shadowColor = look.shadowColor;
    label.SetStyle(style);
    label.SetColor(look.textColor);
}
