#pragma once

#include "engine/particles/ParticleSystem.h"

/// A plume of smoke, each of its own thickness, drawn with whatever it rises from. Its object holds a particle system
/// and that system's renderer.
class Smoke final : public Engine::Component {
public:
    /// The rate of puffs is drawn between the system's own and `randomRateSpan`.
    explicit Smoke(Handle<Engine::Renderer> parent = {}, float randomRateSpan = 1)
        : _parent(parent), _randomRateSpan(randomRateSpan) {}

    /// A plume at a place on the object of `source`; size 1 suits a chimney.
    static Smoke& AddTo(Engine::Renderer& source, Vector2 position, float size = 1, Color color = Color::White);

private:
    void OnCreate() override;
    void OnStart() override;

    Handle<Engine::Renderer> _parent;
    float _randomRateSpan;
};
