#pragma once

#include "engine/scene/Object.h"

/// Base of the components that switch their object on or off according to the platform.
class PlatformActive : public Engine::Component {
public:
    enum class Platform { None, IOS, Android, OSX, WSA };

    /// The desktop build follows Android's rules wherever platforms differ.
    static constexpr Platform CurrentPlatform = Platform::Android;
};

class DisableOnPlatform final : public PlatformActive {
public:
    explicit DisableOnPlatform(Platform disableOn, bool destroy = false) : _disableOn(disableOn), _destroy(destroy) {}

private:
    void OnCreate() override {
        if (_disableOn != CurrentPlatform)
            return;
        if (_destroy)
            Owner().Destroy();
        else
            Owner().SetActive(false);
    }

    Platform _disableOn;
    bool _destroy;
};

class EnableOnPlatform final : public PlatformActive {
public:
    explicit EnableOnPlatform(Platform enableOn) : _enableOn(enableOn) {}

private:
    void OnCreate() override { Owner().SetActive(_enableOn == CurrentPlatform); }

    Platform _enableOn;
};
