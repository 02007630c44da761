#pragma once

// Snaps numbers and vectors down to a count of decimal digits, or to the power of ten that stands for it.

#include "base/Delegate.h"
#include "base/geometry/Vector.h"
#include "packages/query/RandomSelection.h"

namespace Splines::MathUtils {

inline float Pow10(int power) {
    return std::pow(10.0f, static_cast<float>(power));
}

inline float Floor(float value, float pow10) {
    return std::floor(value * pow10) / pow10;
}

inline float Floor(float value, int digits) {
    return Floor(value, Pow10(digits));
}

} // namespace Splines::MathUtils

namespace Splines::Extensions::ExtensionMethods {

using OrvaneLinq::PickRandom;

Vector2 Floor(Vector2 vector, auto precision) {
    return {MathUtils::Floor(vector.x, precision), MathUtils::Floor(vector.y, precision)};
}

Vector3 Floor(Vector3 vector, auto precision) {
    return {Floor(vector.XY(), precision), MathUtils::Floor(vector.z, precision)};
}

/// In place; `onFloored` hears each index right after its turn.
template <class Vector>
void Floor(std::vector<Vector>& vectors, auto precision, const Delegate<void(int)>& onFloored = {}) {
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        vectors[i] = Floor(vectors[i], precision);
        onFloored(static_cast<int>(i));
    }
}

} // namespace Splines::Extensions::ExtensionMethods
