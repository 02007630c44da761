#pragma once

#include "bake/core/Job.h"
#include "base/Color.h"
#include "base/geometry/Vector.h"

namespace Bake::Roads {

/// The picture of one cell of road, walkway or river, or of a crossing. Every piece is the same cross-section laid
/// along a centre line, which runs from the middle of the cell to each neighbour of its mask.
class RoadPiece {
public:
    /// `type` holds kind bits and `mask` neighbour bits, as in the game.
    RoadPiece(int type, int mask) : _type(type), _mask(mask) {}

    Sprite Paint(std::string name) const;
    /// Only the railing of a bridge that is nearer the viewer.
    Sprite PaintFront(std::string name) const;

private:
    /// Points are in cells along u and v from the middle of the cell.
    Color ColorAt(Vector2 point) const;
    Color Bridge(Vector2 point) const;
    /// `side` is 1 for the near railing and -1 for the far one.
    Color Railing(Vector2 point, float side) const;
    /// As the game decides it for a crossing.
    bool LiesAlongU() const { return _mask == 2 || _mask == 8 || _mask == 10; }

    int _type;
    int _mask;
};

} // namespace Bake::Roads
