#include "game/interface/widgets/InteractableButton.h"

namespace KVB {

void InteractableButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    _button->SetInteractable(interactable);
    const Look& look = interactable ? _interactableLook : _nonInteractableLook;
    if (_image)
        _image->SetSprite(look.buttonSprite);
    if (!_text)
        return;
    Engine::UI::Label& label = _text->TextField();
    Engine::UI::LabelStyle style = label.Style();
    style.effects.outlineColor = style.effects.shadowColor = look.textOutlineColor;
    label.SetStyle(style);
    label.SetColor(look.textColor);
}

} // namespace KVB
