#pragma once

#include "engine/Random.h"

#include <algorithm>
#include <cmath>

/// The rules that houses and shops have in common for filling up, and for growing with their level.
namespace Growth {

/// The seconds until a building next looks whether somebody comes or goes.
inline double WaitTime(bool hasJustChanged) {
    return hasJustChanged ? Engine::Random::Range(1.0f, 3.0f) : Engine::Random::Range(2.0f, 30.0f);
}

/// One more while there is something to spare, one fewer while there is too little or no road.
inline int Step(int count, int capacity, bool hasRoad, int spare) {
    return std::max(0, std::min(count + (hasRoad ? std::clamp(spare, -1, 1) : -1), capacity));
}

/// Each level adds one `divisor`th of the base value, halves to even, and at least 1.
inline int AtLevel(int baseValue, int level, float divisor) {
    return baseValue + level * std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(baseValue) / divisor)));
}

} // namespace Growth
