/*
 * Switches a price button between its regular and disabled looks, saving the regular sprites so
 * that they can be put back.
 */
#include "game/interface/widgets/CurrencyButton.h"

void CurrencyButton::SetInteractable(bool interactable) {
    // A repeated call has to stop here: disabling twice would save the disabled sprites as the
    // regular ones.
    if (std::exchange(_enabled, interactable) == interactable)
        return;
    if (!interactable)
        _regularSprites = {_buttonImage->GetSprite(), _currencyImage ? _currencyImage->GetSprite() : Engine::Sprite()};

    const Sprites& sprites = interactable ? _regularSprites : _disabledSprites;
    _label->Owner().SetActive(interactable);
    _button->SetInteractable(interactable);
    _buttonImage->SetSprite(sprites.button);
    if (_currencyImage)
        _currencyImage->SetSprite(sprites.currency);
}
