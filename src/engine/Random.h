#pragma once

#include <cstdint>

namespace Engine {

/// A sequence of random numbers that is the same on every machine for the same seed.
class RandomSource {
public:
    constexpr explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t NextBits();
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    std::uint64_t _state;
};

/// The source of all chance in play. The application seeds it, and so can a test.
namespace Random {

RandomSource& Source();

inline void Seed(std::uint64_t seed) {
    Source() = RandomSource(seed);
}

inline int Range(int min, int max) {
    return Source().Range(min, max);
}

inline float Range(float min, float max) {
    return Source().Range(min, max);
}

inline float Value() {
    return Source().Value();
}

} // namespace Random
} // namespace Engine
