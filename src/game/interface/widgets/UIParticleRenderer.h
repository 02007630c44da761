#pragma once

#include "engine/ui/graphics/ParticleImage.h"

namespace KVB {

/// Takes a particle system into the interface: it draws it there, and runs it in real time.
class UIParticleRenderer final : public Engine::UI::ParticleImage {
public:
    static constexpr int MaxParticles = 14000;

    /// Without a sprite of its own it uses the system's, or else plain squares.
    explicit UIParticleRenderer(Handle<Engine::ParticleSystem> system, Engine::Sprite particleSprite = {})
        : ParticleImage(system), _particleSprite(std::move(particleSprite)) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    Engine::Sprite _particleSprite;
};

} // namespace KVB
