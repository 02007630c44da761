/*
 * Computes with upright rectangles stored as a corner and a size, the far edges being worked out
 * whenever they are asked for. Two corners are turned into a rectangle by `FromMinMax`, through
 * which centring, intersection and union all go. It does not sort its corners, so a size can come
 * out negative, and `IsEmpty` counts that as empty.
 */
#pragma once

#include "base/geometry/Vector.h"

#include <algorithm>

/// An upright rectangle, given by its corner of least x and y, and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
        return FromMinMax(center - size / 2, center + size / 2);
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    // A zero or negative size on one axis is enough.
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The lower edges are inside, the upper ones are not.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    // The comparisons are strict, so rectangles that only share an edge do not overlap: 0 to 2 and
    // 2 to 4 fail at 2 < 2.
    constexpr bool Overlaps(const Rect& r) const {
        return r.x < XMax() && r.XMax() > x && r.y < YMax() && r.YMax() > y;
    }

    constexpr Rect Moved(Vector2 by) const { return {x + by.x, y + by.y, width, height}; }
    // The corner moves by the amount and the size grows by twice that, which keeps the centre in
    // place. A negative amount shrinks.
    constexpr Rect Expanded(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    /// Empty when the two do not overlap.
    constexpr Rect Intersection(const Rect& r) const {
        // For 0 to 2 and 5 to 6 the greater start is 5 and the lesser end 2, so the width is -3
        // and the result is empty.
        return FromMinMax({std::max(x, r.x), std::max(y, r.y)},
                          {std::min(XMax(), r.XMax()), std::min(YMax(), r.YMax())});
    }
    // An empty rectangle still counts with its corner: a default one stretches the result to the
    // origin.
    constexpr Rect Union(const Rect& r) const {
        return FromMinMax({std::min(x, r.x), std::min(y, r.y)},
                          {std::max(XMax(), r.XMax()), std::max(YMax(), r.YMax())});
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
