#pragma once

// Finds the shape of what a sprite shows.

#include "bake/core/Job.h"

namespace Bake {

/// The art pixels that hold anything visible; at least one.
Area VisibleArea(const Sprite& sprite);

/// A polygon of a few whole-numbered corners that follows the left and right edges of a sprite's solid pixels. Unlike a
/// convex hull, it leaves the space beside a tower to whatever stands behind it. Empty if nothing is solid.
std::vector<Point> TraceOutline(const Sprite& sprite);

} // namespace Bake
