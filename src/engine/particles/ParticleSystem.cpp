/*
 * Keeps a list of particles that Simulate ages, moves and removes before it emits new ones, so a
 * new particle is drawn first where it appeared. Play starts a round with its burst, and the rate
 * then adds more until the duration is over. Draw and Reach read the same settings, the one to
 * show the particles and the other to bound them.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Random.h"
#include "engine/Time.h"

namespace Engine {
namespace {

/// Particles have chance of their own, so that adding an effect does not change how a seeded game plays.
RandomSource chance;

float Pick(Spread spread) {
    return chance.Range(spread.min, spread.max);
}

} // namespace

void ParticleSystem::Play() {
    _isEmitting = true;
    _time = 0;
    Emit(_settings.burst);
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // Half the gravity step makes this exact for constant gravity, provided that the old
        // velocity is used. From rest, a gravity of -10 over 1 second moves a particle by -5 and
        // leaves it at a velocity of -10.
        particle.position += (particle.velocity + _settings.gravity * (seconds / 2)) * seconds;
        particle.velocity += _settings.gravity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_isEmitting)
        return;

    // Fractions are carried over: a rate of 20 in steps of 0.125 seconds owes 2.5, emits 2 and
    // keeps 0.5, so the next step emits 3. Without looping, only time within the duration counts.
    _owed += _settings.rate * (_settings.loops ? seconds : std::min(seconds, _settings.duration - _time));
    Emit(Math::FloorToInt(_owed));
    _owed -= std::floor(_owed);
    _time += seconds;
    if (_time >= _settings.duration)
        _settings.loops ? Play() : Stop();
}

void ParticleSystem::Draw(DrawList& list, const Brush& brush) const {
    const Sprite& sprite = _settings.sprite;
    // One unit wide, so a particle's size is its width; a sprite of 32 by 16 gets a height of 0.5.
    const Rect shape = Rect::FromCenter({}, {1, sprite ? sprite.Size().y / sprite.Size().x : 1});
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * _settings.sizeOverLife.Evaluate(life);
        const Color color = particle.color.WithAlpha(particle.color.a * _settings.alphaOverLife.Evaluate(life));
        const Brush own = brush.Within(Affine::From(particle.position, particle.rotation, {size, size})).Tinted(color);
        if (sprite)
            list.AddSprite(sprite, shape, own);
        else
            list.AddFill(shape, own);
    }
}

Rect ParticleSystem::Reach() const {
    float growth = 0;
    for (const AnimationCurve::Key& key : _settings.sizeOverLife.Keys())
        growth = std::max(growth, key.value);
    const float life = _settings.lifetime.max;
    // The farthest flight in a straight line plus the largest size: speed 100, lifetime 2, size 16
    // and growth 1.5 give 200 + 24 = 224.
    const Rect flight = _settings.area.Expanded(_settings.speed.max * life + _settings.size.max * growth);
    // Gravity's shift grows along a line from nothing to its value at the end of life, so the two
    // ends also cover what lies between.
    return flight.Union(flight.Moved(_settings.gravity * (life * life / 2)));
}

void ParticleSystem::OnEnable() {
    if (_settings.playsOnEnable) {
        // Play leaves living particles alone, so those from before the system was disabled are
        // removed here.
        Clear();
        Play();
    }
}

void ParticleSystem::OnUpdate() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Emit(int count) {
    const ParticleSettings& s = _settings;
    // At the limit the rest of the count is dropped, not owed to a later step.
    for (; count > 0 && std::ssize(_particles) < s.maxParticles; --count) {
        const Vector2 heading = Affine::From({}, Pick(s.direction), {1, 1}).xAxis;
        _particles.push_back({.position = {Pick({s.area.x, s.area.XMax()}), Pick({s.area.y, s.area.YMax()})},
                              .velocity = heading * Pick(s.speed),
                              .age = 0,
                              .lifetime = Pick(s.lifetime),
                              .size = Pick(s.size),
                              .rotation = Pick(s.rotation),
                              .spin = Pick(s.spin),
                              .color = s.colors.at(chance.NextBits() % s.colors.size())});
    }
}

} // namespace Engine
