#pragma once

#include <cstdint>
#include <optional>

#include "engine/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace TALMOEngine {

/// Lets instances of templates drift through a box, as clouds do.
class LinearParticles final : public Engine::Component {
public:
    enum class TemplateChoice { Random, Cycle };
    /// Whether new ones come after delays, or those that leave come back.
    enum class SpawnMethod { Delayed, Reuse };

    /// Places are in the object's coordinates.
    struct Settings {
        int initialParticleCount = 0;
        std::vector<Engine::Template> templates;
        TemplateChoice templateChoice = TemplateChoice::Random;
        SpawnMethod spawnMethod = SpawnMethod::Delayed;
        Engine::Spread delay = 1;
        Rect bounds;
        Engine::Spread scale = 1;
        Vector2 direction{1, 0};
        /// In degrees, half to either side.
        float angleVariation = 0;
        Engine::Spread speed = 1;
        /// The island's; a particle enters the box to within one pixel.
        float pixelsPerUnit = 1;
        /// Drifting that is only for the look draws from a source of its own, seeded so, and leaves the game's chances
        /// as they were; without one it draws from the engine's.
        std::optional<std::uint64_t> seed;
    };

    explicit LinearParticles(Settings settings) : _settings(std::move(settings)) {
        if (_settings.seed)
            _ownChance.emplace(*_settings.seed);
    }

private:
    struct Particle {
        void Move(Vector2 by) const { object->SetLocalPosition(object->LocalPosition() + by); }
        Rect Extent() const;

        Handle<Engine::Object> object;
        Handle<Engine::Renderer> renderer;
        Vector2 velocity;
    };

    void OnStart() override;
    void OnUpdate() override;

    /// Null without a template.
    Particle* CreateParticle();
    void RandomizeParticle(Particle& particle) const;
    void MoveParticleToStart(const Particle& particle) const;
    void SetNextSpawnTime();
    Rect WorldBox() const;
    Engine::RandomSource& Chance() const;
    float Draw(Engine::Spread spread) const;

    Settings _settings;
    mutable std::optional<Engine::RandomSource> _ownChance;
    std::vector<Particle> _particles;
    std::size_t _nextTemplate = 0;
    double _nextSpawnTime = 0;
};

} // namespace TALMOEngine
