/*
 * Times a press by the UTC clock: pointer down notes the start, and each update compares the time
 * held with the time required. Letting go or disabling the component drops the start, so the next
 * press counts from zero.
 */
#pragma once

#include "base/Delegate.h"
#include "engine/ui/EventSystem.h"
#include "framework/time/Timing.h"

/// Calls back once when its object has been held down for long enough.
class LongPress final : public Engine::Component, public Engine::UI::IPressHandler {
public:
    explicit LongPress(Action onPress, double pressTimeRequired = 1)
        : _onPress(std::move(onPress)), _pressTimeRequired(pressTimeRequired) {}

private:
    void OnPointerDown(const Engine::UI::Pointer&) override { _pressStartTime = TALMO::Scheduling::Timing::UtcNow(); }
    void OnPointerUp(const Engine::UI::Pointer&) override { _pressStartTime.reset(); }
    void OnDisable() override { _pressStartTime.reset(); }

    void OnUpdate() override {
        if (!_pressStartTime || TALMO::Scheduling::Timing::UtcNow() - *_pressStartTime < _pressTimeRequired)
            return;
        // Cleared before the call, so a press that is held further does not fire again until a new
        // pointer down.
        _pressStartTime.reset();
        _onPress();
    }

    Action _onPress;
    double _pressTimeRequired;
    /// Set while it is pressed.
    std::optional<double> _pressStartTime;
};
