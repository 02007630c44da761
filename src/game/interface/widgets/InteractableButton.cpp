/*
 * Gives a button one look while it can be tapped and another while it cannot.
 */
#include "game/interface/widgets/InteractableButton.h"

namespace KVB {

void InteractableButton::Look::ApplyTo(Engine::UI::Image* image, LocalizedText* text) const {
    if (image)
        image->SetSprite(buttonSprite);
    if (!text)
        return;
    Engine::UI::Label& label = text->TextField();
    // The style is copied, changed and set back, so the label's other style values stay as they
    // are.
    Engine::UI::LabelStyle style = label.Style();
    style.effects.outlineColor = style.effects.shadowColor = textOutlineColor;
    label.SetStyle(style);
    label.SetColor(textColor);
}

void InteractableButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    _button->SetInteractable(interactable);
    (interactable ? _interactableLook : _nonInteractableLook).ApplyTo(_image.Get(), _text.Get());
}

void InteractableButton::SetInteractableLook(Look look) {
    _interactableLook = std::move(look);
    // While the button is not interactable the look is only stored, and it shows with the next
    // `SetInteractable(true)`.
    if (_interactable)
        _interactableLook.ApplyTo(_image.Get(), _text.Get());
}

} // namespace KVB
