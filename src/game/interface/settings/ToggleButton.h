#pragma once

#include "game/interface/widgets/InteractableButton.h"

/// Gives a button one look while its switch is on and another while it is off. It can be tapped in both.
class ToggleButton final : public Engine::Component {
public:
    using Look = KVB::InteractableButton::Look;

    ToggleButton(Engine::UI::Image& buttonImage, LocalizedText& text, Look enabled, Look disabled)
        : _buttonImage(buttonImage), _text(text), _enabled(std::move(enabled)), _disabled(std::move(disabled)) {}

    void SetState(bool isEnabled, LocalizedString text);

private:
    Handle<Engine::UI::Image> _buttonImage;
    Handle<LocalizedText> _text;
    Look _enabled;
    Look _disabled;
};
