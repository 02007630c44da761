#pragma once

#include "engine/AnimationCurve.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Each particle draws its own value from such a range.
struct Spread {
    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// What a particle effect looks like. Lengths are in the object's units, times in seconds, angles in degrees.
struct ParticleSettings {
    Sprite sprite;
    /// Each particle takes one of them.
    std::vector<Color> colors{Color::White};

    float duration = 1;
    bool loops = false;
    bool playsOnEnable = true;
    /// Particles at the start of each round, and particles a second during it.
    int burst = 0;
    float rate = 0;
    int maxParticles = 1000;

    /// Where they appear.
    Rect area;
    Spread lifetime = 1;
    Spread direction = 90;
    Spread speed = 0;
    Spread size = 16;
    Spread rotation = 0;
    Spread spin = 0;
    Vector2 gravity;

    /// Factors over a particle's life, which runs from 0 to 1.
    AnimationCurve sizeOverLife = AnimationCurve::Constant(1);
    AnimationCurve alphaOverLife = AnimationCurve::Constant(1);
};

/// Emits and moves particles, in its object's coordinates. A `ParticleRenderer` shows them in the world, and a
/// `UI::ParticleImage` in the interface.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    explicit ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}

    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }
    std::span<const Particle> Particles() const { return _particles; }

    /// Starts a round.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// Called every frame while enabled; whoever wants another clock disables the system and calls it instead.
    void Simulate(float seconds);
    void Draw(DrawList& list, const Brush& brush) const;
    /// Around everywhere that a particle can get to.
    Rect Reach() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Emit(int count);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;
    bool _isEmitting = false;
};

/// Shows a particle system of the same object among the sprites.
class ParticleRenderer final : public Renderer {
public:
    explicit ParticleRenderer(Handle<ParticleSystem> system) : _system(system) {}

    void Draw(DrawList& list, const Brush& brush) override { _system->Draw(list, brush); }

private:
    Rect LocalBounds() const override { return _system->Reach(); }

    Handle<ParticleSystem> _system;
};

} // namespace Engine
