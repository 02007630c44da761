#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"

/// A button with a price, which it hides while it is disabled.
class CurrencyButton final : public Engine::Component {
public:
    struct Sprites {
        Engine::Sprite button;
        Engine::Sprite currency;
    };

    /// The currency's image may be missing. What the images show while the button is enabled is its regular look.
    CurrencyButton(Handle<Engine::UI::Button> button, Handle<Engine::UI::Image> buttonImage,
                   Handle<Engine::UI::Image> currencyImage, Handle<LocalizedText> label, Sprites disabled)
        : _button(button), _buttonImage(buttonImage), _currencyImage(currencyImage), _label(label),
          _disabledSprites(std::move(disabled)) {}

    LocalizedText& Label() const { return *_label; }

    bool Interactable() const { return _enabled; }
    void SetInteractable(bool interactable);
    void Enable() { SetInteractable(true); }
    void Disable() { SetInteractable(false); }

private:
    void OnCreate() override { SetInteractable(_button->IsInteractable()); }

    Handle<Engine::UI::Button> _button;
    Handle<Engine::UI::Image> _buttonImage;
    Handle<Engine::UI::Image> _currencyImage;
    Handle<LocalizedText> _label;
    Sprites _disabledSprites;
    Sprites _regularSprites;
    bool _enabled = true;
};
