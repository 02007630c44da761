#pragma once

#include "bake/core/Job.h"
#include "base/geometry/Vector.h"

namespace Bake::Worldmap {

/// The way from an island to one that it unlocks, between their places on the map.
struct Passage {
    Vector2 from;
    Vector2 to;
};

/// The sea behind the islands' portraits, with the passages dotted on it. It covers any screen from 4:3 to 21:9.
Sprite PaintChart(const std::vector<Passage>& passages);

} // namespace Bake::Worldmap
