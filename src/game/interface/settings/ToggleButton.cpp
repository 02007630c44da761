/*
 * Sets a button's text and applies the look for on or off.
 */
#include "game/interface/settings/ToggleButton.h"

void ToggleButton::SetState(bool isEnabled, LocalizedString text) {
    _text->SetLocalizedString(std::move(text));
    (isEnabled ? _enabled : _disabled).ApplyTo(&*_buttonImage, &*_text);
}
