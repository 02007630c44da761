#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine::UI {

/// Raises an event when it is tapped. How it looks while pressed is up to whoever listens.
class Button final : public Control, public IPressHandler, public IClickHandler {
public:
    explicit Button(Action onClick = {}) { Clicked += std::move(onClick); }

    Event<> Clicked;
    Event<bool> PressedChanged;

    bool IsPressed() const { return _isPressed; }

private:
    void OnPointerDown(const Pointer&) override { SetPressed(Responds()); }
    void OnPointerUp(const Pointer&) override { SetPressed(false); }
    void OnDisable() override { SetPressed(false); }
    void OnPointerClick(const Pointer&) override {
        if (Responds())
            Clicked();
    }

    void SetPressed(bool pressed) {
        if (std::exchange(_isPressed, pressed) != pressed)
            PressedChanged(pressed);
    }

    bool _isPressed = false;
};

} // namespace Engine::UI
