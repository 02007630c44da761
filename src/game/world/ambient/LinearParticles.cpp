/*
 * Creates instances of the templates, moves each by its velocity every frame and deals with those
 * that no longer touch the box. With delayed spawning a leaver is destroyed and a timer brings new
 * ones; with reuse the same object gets new random values and re-enters. Both ways place a
 * particle at random first and then push it back against its velocity to the edge.
 */
#include "game/world/ambient/LinearParticles.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace TALMOEngine {
namespace {

/// Unlike `Rect::Overlaps`, it counts touching, and so works for points.
bool Meet(const Rect& a, const Rect& b) {
    return a.x <= b.XMax() && a.XMax() >= b.x && a.y <= b.YMax() && a.YMax() >= b.y;
}

} // namespace

Rect LinearParticles::Particle::Extent() const {
    return renderer ? renderer->Bounds() : Rect::FromCenter(object->Position().XY(), {});
}

void LinearParticles::OnStart() {
    // These stay where chance puts them, so the box is already populated at the start instead of
    // filling from one side.
    for (int i = 0; i < _settings.initialParticleCount; ++i)
        if (Particle* particle = CreateParticle())
            RandomizeParticle(*particle);
    SetNextSpawnTime();
}

void LinearParticles::OnUpdate() {
    if (_settings.spawnMethod == SpawnMethod::Delayed && Engine::Time::Now() >= _nextSpawnTime) {
        if (Particle* particle = CreateParticle()) {
            RandomizeParticle(*particle);
            MoveParticleToStart(*particle);
        }
        SetNextSpawnTime();
    }

    // Drops entries whose object is gone before the loop dereferences them. Particles destroyed
    // below leave the list here too, on a later frame.
    std::erase_if(_particles, [](const Particle& particle) { return !particle.object; });
    const Rect box = WorldBox();
    for (Particle& particle : _particles) {
        particle.Move(particle.velocity * Engine::Time::DeltaTime());
        if (Meet(particle.Extent(), box))
            continue;
        if (_settings.spawnMethod == SpawnMethod::Reuse) {
            RandomizeParticle(particle);
            MoveParticleToStart(particle);
        } else {
            particle.object->Destroy();
        }
    }
}

LinearParticles::Particle* LinearParticles::CreateParticle() {
    const std::vector<Engine::Template>& templates = _settings.templates;
    if (templates.empty())
        return nullptr;
    // The counter only grows and the remainder wraps it: three templates give 0, 1, 2, 0. It
    // advances even if the chosen template is empty, so the next call tries another.
    const Engine::Template chosen = _settings.templateChoice == TemplateChoice::Cycle
                                        ? templates[_nextTemplate++ % templates.size()]
                                        : templates[Chance().Range(0, static_cast<int>(templates.size()))];
    if (!chosen)
        return nullptr;
    Engine::Object& object = chosen.Instantiate(&Owner());
    // Points into the vector, so it holds only until the next particle is added or erased.
    return &_particles.emplace_back(Particle{object, object.Get<Engine::SpriteRenderer>()});
}

void LinearParticles::RandomizeParticle(Particle& particle) const {
    const Vector2 place{Chance().Value(), Chance().Value()};
    particle.object->SetLocalPosition(_settings.bounds.Min() + _settings.bounds.Size() * place);
    const float scale = Draw(_settings.scale);
    particle.object->SetLocalScale({scale, scale});

    particle.velocity = _settings.direction.Normalized() * Draw(_settings.speed);
    if (_settings.angleVariation != 0) {
        // Centres the variation on the direction: with 30, a draw of 0 gives -15 degrees and 0.5
        // gives none.
        const float degrees = _settings.angleVariation * (Chance().Value() - 0.5f);
        particle.velocity = Affine::From({}, degrees, {1, 1}).MapVector(particle.velocity);
    }
}

/// Pushes it back along its way to where it only just meets the box.
void LinearParticles::MoveParticleToStart(const Particle& particle) const {
    const Rect box = WorldBox();
    const Rect extent = particle.Extent();
    const Vector2 back = -particle.velocity.Normalized();
    float outside = (box.width + box.height) / 4;
    // Without a direction, or with a box of no size, the doubling below might never get out of the
    // box.
    if (!Meet(extent, box) || back == Vector2() || outside <= 0)
        return;

    const auto meetsAt = [&](float distance) { return Meet(extent.Moved(back * distance), box); };
    float inside = 0;
    // Doubles the distance until it misses the box, keeping the last that met it. From the centre
    // of a 400 by 200 box, a point moving right tries 150, which meets, then 300, which does not.
    while (meetsAt(outside))
        inside = std::exchange(outside, outside * 2);
    // Halves the gap between 150 and 300 until it is at most one pixel, which takes eight steps at
    // one pixel per unit.
    while (outside - inside > 1 / _settings.pixelsPerUnit) {
        const float middle = (inside + outside) / 2;
        (meetsAt(middle) ? inside : outside) = middle;
    }
    // Uses the end that still meets the box, as the other would start the particle outside.
    particle.Move(back * inside);
}

void LinearParticles::SetNextSpawnTime() {
    _nextSpawnTime = Engine::Time::Now() + Draw(_settings.delay);
}

Engine::RandomSource& LinearParticles::Chance() const {
    return _ownChance ? *_ownChance : Engine::Random::Source();
}

float LinearParticles::Draw(Engine::Spread spread) const {
    return Chance().Range(spread.min, spread.max);
}

Rect LinearParticles::WorldBox() const {
    return Rect::FromCenter(Owner().ToWorld(_settings.bounds.Center()), _settings.bounds.Size());
}

} // namespace TALMOEngine
