/*
 * Switches a button between two states, changing sprite and interactability together, and passes
 * its clicks to the action given last.
 */
#include "game/interface/overlays/OverlayButton.h"

OverlayButton::OverlayButton(Engine::UI::Button& button, Engine::UI::Image& image, Engine::Sprite activeSprite,
                             Engine::Sprite inactiveSprite)
    : _buttonComponent(button), _image(image), _activeSprite(std::move(activeSprite)),
      _inactiveSprite(std::move(inactiveSprite)) {
    button.Clicked += Bind(this, &OverlayButton::OnClick);
}

void OverlayButton::EnableButton(Action onClick) {
    // Replaces the earlier action before the button starts to take clicks.
    _onClick = std::move(onClick);
    Show(true);
}

void OverlayButton::Show(bool active) {
    _image->SetSprite(active ? _activeSprite : _inactiveSprite);
    _buttonComponent->SetInteractable(active);
}
