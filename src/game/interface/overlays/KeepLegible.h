#pragma once

#include "engine/scene/Component.h"

/// Grows its object as the camera zooms out, so that text stays legible and buttons stay large enough for a finger.
class KeepLegible final : public Engine::Component {
public:
    static constexpr float LargestScale = 2.5f;

private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;
};
