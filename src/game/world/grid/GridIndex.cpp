/*
 * Holds the conversions and arithmetic of grid points that are not inline.
 */
#include "game/world/grid/GridIndex.h"

#include "engine/Random.h"

namespace TALMOEngine {

GridIndex::GridIndex(GridPoint point) : u(Math::RoundToInt(point.u)), v(Math::RoundToInt(point.v)) {}

GridPoint GridPoint::GetRandom(float uRange, float vRange) {
    const float u = Engine::Random::Range(-uRange, uRange);
    return {u, Engine::Random::Range(-vRange, vRange)};
}

GridPoint GridPoint::Normalized() const {
    // The small addition avoids dividing zero by zero, and leaves other lengths slightly under 1.
    const float length = DistanceTo({}) + 0.00005f;
    return {u / length, v / length};
}

} // namespace TALMOEngine
