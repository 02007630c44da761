#pragma once

// Places and sizes on an island's grid. u runs down to the right and v down to the left, from the top corner.

#include "base/Math.h"

#include <fmt/format.h>

#include <string>

namespace TALMOEngine {

struct GridPoint;

/// A cell.
struct GridIndex {
    static const GridIndex Invalid;

    int u = 0;
    int v = 0;

    constexpr GridIndex() = default;
    constexpr GridIndex(int u, int v) : u(u), v(v) {}
    /// Rounds to the nearest, halves to even. That is not the cell that the point lies in.
    explicit GridIndex(GridPoint point);

    constexpr bool IsInvalid() const { return u < 0 || v < 0; }
    std::string ToString() const { return fmt::format("({},{})", u, v); }

    friend constexpr auto operator<=>(GridIndex, GridIndex) = default;
};

inline constexpr GridIndex GridIndex::Invalid{-1, -1};

/// A place, in cells. A cell's index is the point of its top corner.
struct GridPoint {
    float u = 0;
    float v = 0;

    constexpr GridPoint() = default;
    constexpr GridPoint(float u, float v) : u(u), v(v) {}
    constexpr explicit GridPoint(GridIndex index) : u(static_cast<float>(index.u)), v(static_cast<float>(index.v)) {}

    /// Anywhere within the ranges on either side of zero.
    static GridPoint GetRandom(float uRange, float vRange);

    float DistanceTo(GridPoint other) const { return std::hypot(u - other.u, v - other.v); }
    constexpr GridPoint Times(float magnitude) const { return {u * magnitude, v * magnitude}; }
    /// Zero stays zero.
    GridPoint Normalized() const;
    std::string ToString() const { return fmt::format("({}, {})", u, v); }

    friend constexpr bool operator==(GridPoint, GridPoint) = default;
    friend constexpr GridPoint operator+(GridPoint a, GridPoint b) { return {a.u + b.u, a.v + b.v}; }
    friend constexpr GridPoint operator-(GridPoint a, GridPoint b) { return {a.u - b.u, a.v - b.v}; }
};

/// The size of a footprint or of a grid, in cells.
struct GridSize {
    int u = 0;
    int v = 0;

    /// What a footprint becomes when it is mirrored.
    constexpr GridSize Swapped() const { return {v, u}; }
    std::string ToString() const { return fmt::format("({}x{})", u, v); }

    friend constexpr bool operator==(GridSize, GridSize) = default;
};

/// The cells of a footprint, to loop over: from its anchor, the corner of greatest u and v, backwards row by row.
class Footprint {
public:
    class Iterator {
    public:
        Iterator(const Footprint& footprint, int step) : _footprint(&footprint), _step(step) {}

        GridIndex operator*() const {
            const auto [anchor, size] = std::pair(_footprint->_anchor, _footprint->_size);
            return {anchor.u - _step % size.u, anchor.v - _step / size.u};
        }
        void operator++() { ++_step; }
        bool operator==(const Iterator&) const = default;

    private:
        const Footprint* _footprint;
        int _step;
    };

    Footprint(GridIndex anchor, GridSize size) : _anchor(anchor), _size(size) {}

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, _size.u * _size.v}; }

private:
    GridIndex _anchor;
    GridSize _size;
};

} // namespace TALMOEngine

template <>
struct std::hash<TALMOEngine::GridIndex> {
    std::size_t operator()(TALMOEngine::GridIndex index) const noexcept {
        return static_cast<std::size_t>(index.u) + static_cast<std::size_t>(index.v) * 1000;
    }
};
