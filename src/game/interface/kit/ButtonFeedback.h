#pragma once

#include "engine/ui/controls/Button.h"
#include "game/shell/audio/Clip.h"

namespace Kit {

/// Squashes a button's face while it is pressed, and sounds its click. The button's own rectangle keeps its size, so
/// that it does not slip from under the finger.
class ButtonFeedback final : public Engine::Component {
public:
    ButtonFeedback(Handle<Engine::UI::Button> button, Handle<Engine::Object> face) : _button(button), _face(face) {}

    void SetSound(std::optional<KVBEnums::Clip> sound) { _sound = sound; }

private:
    void OnCreate() override;
    void OnDisable() override { Show(0); }

    void OnPressedChanged();
    void OnClicked() const;
    Routine Follow();
    void Show(float squash);

    Handle<Engine::UI::Button> _button;
    Handle<Engine::Object> _face;
    std::optional<KVBEnums::Clip> _sound = KVBEnums::Clip::ButtonClick;
    /// 0 at rest, 1 pressed.
    float _squash = 0;
};

} // namespace Kit
