/*
 * Draws each chosen axis of the local position and scale between its limits, from the engine's
 * random source, and leaves the other axes as they were.
 */
#include "game/world/ambient/Randomizer.h"

#include "engine/Random.h"

namespace TALMOEngine {
namespace {

void DrawIf(bool isWanted, float& value, float min, float max) {
    // An axis that is not wanted makes no draw, so it does not advance the random sequence.
    if (isWanted)
        value = Math::LerpUnclamped(min, max, Engine::Random::Value());
}

} // namespace

void Randomizer::Randomize() {
    const Settings& s = _settings;
    Vector3 position = Owner().LocalPosition();
    DrawIf(s.randomizeX, position.x, s.minPosition.x, s.maxPosition.x);
    DrawIf(s.randomizeY, position.y, s.minPosition.y, s.maxPosition.y);
    DrawIf(s.randomizeZ, position.z, s.minPosition.z, s.maxPosition.z);
    Owner().SetLocalPosition(position);

    Vector2 scale = Owner().LocalScale();
    DrawIf(s.randomizeScaleX, scale.x, s.minScale.x, s.maxScale.x);
    // Copying needs both axes randomized; y's own limits are then ignored. With only y wanted, it
    // is drawn from those limits.
    if (s.randomizeScaleY && s.randomizeScaleX && s.maintainAspect)
        scale.y = scale.x;
    else
        DrawIf(s.randomizeScaleY, scale.y, s.minScale.y, s.maxScale.y);
    Owner().SetLocalScale(scale);
}

void Randomizer::MinimizeX() {
    const Vector3 position = Owner().LocalPosition();
    if (_settings.randomizeX)
        Owner().SetLocalPosition({_settings.minPosition.x, position.y, position.z});
}

} // namespace TALMOEngine
