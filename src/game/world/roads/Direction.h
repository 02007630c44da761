#pragma once

#include "game/world/grid/GridIndex.h"

#include <array>

namespace TALMOEngine {

/// Along the grid: north is towards lesser v, and east towards greater u.
enum class Direction { North, East, South, West };

inline constexpr std::array AllDirections{Direction::North, Direction::East, Direction::South, Direction::West};

constexpr Direction InvertDirection(Direction direction) {
    return static_cast<Direction>(static_cast<int>(direction) ^ 2);
}

constexpr bool DirectionsAreOpposite(Direction a, Direction b) {
    return a == InvertDirection(b);
}

/// The neighbouring cell.
constexpr GridIndex ApplyDirection(GridIndex index, Direction direction) {
    constexpr std::array<GridIndex, 4> Steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    const GridIndex step = Steps[static_cast<std::size_t>(direction)];
    return {index.u + step.u, index.v + step.v};
}

} // namespace TALMOEngine
