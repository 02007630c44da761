#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"

namespace KVB {

/// A button that shows whether it can be used.
class InteractableButton final : public Engine::Component {
public:
    /// How the face and its text look in one state.
    struct Look {
        Engine::Sprite buttonSprite;
        Color textColor;
        /// Of the text's outline and shadow.
        Color textOutlineColor;

        /// Either may be missing.
        void ApplyTo(Engine::UI::Image* image, LocalizedText* text) const;
    };

    /// The image and the text may be missing. They start out in the interactable look.
    InteractableButton(Handle<Engine::UI::Button> button, Handle<Engine::UI::Image> image, Handle<LocalizedText> text,
                       Look interactable, Look nonInteractable)
        : _button(button), _image(image), _text(text), _interactableLook(std::move(interactable)),
          _nonInteractableLook(std::move(nonInteractable)) {}

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// For a button whose meaning changes, as a price that is now in another currency.
    void SetInteractableLook(Look look);
    void SetText(LocalizedString text) { _text->SetLocalizedString(std::move(text)); }

private:
    Handle<Engine::UI::Button> _button;
    Handle<Engine::UI::Image> _image;
    Handle<LocalizedText> _text;
    Look _interactableLook;
    Look _nonInteractableLook;
    bool _interactable = true;
};

} // namespace KVB
