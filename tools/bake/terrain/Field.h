#pragma once

#include "game/content/CellMap.h"

#include <functional>

namespace Bake::Terrain {

/// How far each point of the grid's plane lies inside a set of cells, in cells and negative outside, with the cells'
/// corners rounded off.
class Field {
public:
    /// `rounding` is about the radius, in cells, below which the outline loses its detail.
    Field(Content::Cell mapSize, const std::function<bool(Content::Cell)>& contains, float rounding);

    /// For a grid point (u, v) anywhere; far from the map the distance levels off.
    float At(Vector2 point) const;

private:
    std::vector<float> DistancesTo(const std::vector<bool>& marked, bool mark) const;
    void Blur(int radius);

    int _width;
    int _height;
    std::vector<float> _values;
};

} // namespace Bake::Terrain
