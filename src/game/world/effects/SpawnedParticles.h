#pragma once

#include "engine/particles/ParticleSystem.h"

/// A one-shot effect, which destroys its object when its last particle is gone.
class SpawnedParticles final : public Engine::Component {
public:
    explicit SpawnedParticles(std::vector<Handle<Engine::ParticleSystem>> particleSystems)
        : _particleSystems(std::move(particleSystems)) {}

    void Play();
    float GetLongestDuration() const;

private:
    std::vector<Handle<Engine::ParticleSystem>> _particleSystems;
};
