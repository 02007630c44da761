#pragma once

#include "base/geometry/Vector.h"

#include <array>

namespace Engine::UI {

enum class Axis { X, Y };
inline constexpr std::array BothAxes{Axis::X, Axis::Y};

constexpr float& Along(Vector2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

constexpr float Along(const Vector2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

/// The nine places in a rectangle.
enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The place as fractions of the rectangle's size, from its bottom left corner.
constexpr Vector2 PointOf(Anchor anchor) {
    const int row = static_cast<int>(anchor) / 3;
    const int column = static_cast<int>(anchor) % 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// With left and right exchanged.
constexpr Anchor Mirrored(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return static_cast<Anchor>(index + 2 - 2 * (index % 3));
}

} // namespace Engine::UI
