/*
 * Supplies one shared provider backed by the engine, made on the first call to its accessor, and a
 * seeded one whose float draws are scaled from integer draws of its own source.
 */
#include "packages/query/RandomProvider.h"

#include "base/Errors.h"

#include <limits>

namespace OrvaneLinq {

EngineRandomProvider& EngineRandomProvider::Instance() {
    static EngineRandomProvider instance;
    return instance;
}

SystemRandomProvider::SystemRandomProvider(int seed)
    : _rng(std::make_shared<Engine::RandomSource>(static_cast<std::uint32_t>(seed))) {}

int SystemRandomProvider::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive < minInclusive)
        throw ArgumentError("The maximum of a random range is below its minimum.");
    return _rng->Range(minInclusive, maxExclusive);
}

float SystemRandomProvider::Range(float minInclusive, float maxInclusive) {
    // With bounds 2 and 6, a draw of 0.25 gives 4 * 0.25 + 2 = 3.
    return (maxInclusive - minInclusive) * Range() + minInclusive;
}

float SystemRandomProvider::Range() {
    constexpr int End = std::numeric_limits<int>::max();
    // Scaled by the largest draw, not by their number, so that 1 can come out.
    return static_cast<float>(_rng->Range(0, End) * (1.0 / (End - 1)));
}

} // namespace OrvaneLinq
