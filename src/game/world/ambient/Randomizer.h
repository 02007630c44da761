#pragma once

#include "engine/scene/Object.h"

namespace TALMOEngine {

/// Gives its object a random local position and scale at its start.
class Randomizer final : public Engine::Component {
public:
    struct Settings {
        Vector3 minPosition;
        Vector3 maxPosition;
        bool randomizeX = true;
        bool randomizeY = true;
        bool randomizeZ = true;
        Vector2 minScale{1, 1};
        Vector2 maxScale{1, 1};
        bool randomizeScaleX = true;
        bool randomizeScaleY = true;
        /// Whether y takes the scale that was drawn for x.
        bool maintainAspect = true;
    };

    explicit Randomizer(const Settings& settings) : _settings(settings) {}

    void Randomize();
    /// Moves to the least x, if x is randomized at all.
    void MinimizeX();

private:
    void OnStart() override { Randomize(); }

    Settings _settings;
};

} // namespace TALMOEngine
