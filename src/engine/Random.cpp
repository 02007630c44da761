/*
 * Integers and fractions are all drawn from one 64-bit generator, so the order of calls decides
 * what each of them gets.
 */
#include "engine/Random.h"

namespace Engine {

std::uint64_t RandomSource::NextBits() {
    // SplitMix64: a counter put through a mixing function, so that every seed is a good one.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    // Draws nothing, so the sequence does not move on.
    if (min == max)
        return min;
    const std::int64_t direction = max > min ? 1 : -1;
    // Counted in 64 bits, as the distance may exceed an int. A max below min counts downwards:
    // Range(5, 2) gives 5, 4 or 3.
    const auto count = static_cast<std::uint64_t>((std::int64_t{max} - min) * direction);
    return static_cast<int>(min + direction * static_cast<std::int64_t>(NextBits() % count));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomSource::Value() {
    // The largest whole number of 24 bits, which a float holds exactly, so 1 can be reached.
    constexpr std::uint32_t Largest = (1 << 24) - 1;
    return static_cast<float>(NextBits() & Largest) / Largest;
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

} // namespace Engine
