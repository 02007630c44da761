#pragma once

#include "base/Math.h"
#include "base/geometry/Vector.h"

#include <cstdint>

/// Repeatable pseudo-random values, so that a model always bakes to the same pixels.
namespace Bake::Models::Noise {

/// `std::floor` is a library call on plain x86-64, and patterns take many for each sample.
inline int Floor(float value) {
    const int whole = static_cast<int>(value);
    return whole - (static_cast<float>(whole) > value);
}

/// From 0 to 1, unrelated between neighbouring arguments.
inline float Hash(int x, int y = 0) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1u + static_cast<std::uint32_t>(y) * 0x85EBCA77u + 1;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
}

/// From -1 to 1, varying smoothly over about one unit.
inline float Smooth(Vector2 p) {
    const int x = Floor(p.x), y = Floor(p.y);
    const float s = Math::SmoothStep(0, 1, p.x - x), t = Math::SmoothStep(0, 1, p.y - y);
    const float low = Math::LerpUnclamped(Hash(x, y), Hash(x + 1, y), s);
    const float high = Math::LerpUnclamped(Hash(x, y + 1), Hash(x + 1, y + 1), s);
    return Math::LerpUnclamped(low, high, t) * 2 - 1;
}

/// The same through space.
inline float Smooth(Vector3 p) {
    const int z = Floor(p.z);
    const Vector2 layerShift(37, 17);
    return Math::LerpUnclamped(Smooth(p.XY() + layerShift * z), Smooth(p.XY() + layerShift * (z + 1)),
                               Math::SmoothStep(0, 1, p.z - z));
}

} // namespace Bake::Models::Noise
