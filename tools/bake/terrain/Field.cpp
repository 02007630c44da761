/*
 * Turns a yes-or-no set of cells into a smooth signed distance that can be read at fractional
 * points. The constructor samples the set on a finer grid, measures from each sample to the
 * nearest one across the outline, makes the outside negative and blurs the result. Reading then
 * interpolates between four samples.
 */
#include "bake/terrain/Field.h"

#include "bake/paint/Paint.h"

namespace Bake::Terrain {
namespace {

constexpr int SamplesPerCell = 3;
/// Cells around the map: further than any shallows reach.
constexpr int Margin = 14;

} // namespace

Field::Field(Content::Cell mapSize, const std::function<bool(Content::Cell)>& contains, float rounding)
    : _width((mapSize.u + 2 * Margin) * SamplesPerCell), _height((mapSize.v + 2 * Margin) * SamplesPerCell) {
    // `contains` is also asked about cells in the margin, from -14 on, so it has to cope with
    // cells off the map.
    std::vector<bool> inside(static_cast<std::size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            inside[y * _width + x] = contains({x / SamplesPerCell - Margin, y / SamplesPerCell - Margin});

    _values = DistancesTo(inside, false);
    const std::vector<float> outward = DistancesTo(inside, true);
    // The half sample puts zero on the outline itself: the samples on either side of a straight
    // edge are 1 apart and get 0.5 / 3 and -0.5 / 3 of a cell.
    for (std::size_t i = 0; i < _values.size(); ++i)
        _values[i] = (inside[i] ? _values[i] - 0.5f : 0.5f - outward[i]) / SamplesPerCell;
    // Three boxes make a good bell curve.
    for (int pass = 0; pass < 3; ++pass)
        Blur(Math::RoundToInt(rounding * SamplesPerCell));
}

float Field::At(Vector2 point) const {
    // Samples sit at the middle of their squares, hence the half: u = 0 gives 41.5, midway between
    // samples 41 and 42. The upper limit keeps the next column and row inside the array.
    const float x = std::clamp((point.x + Margin) * SamplesPerCell - 0.5f, 0.0f, _width - 1.001f);
    const float y = std::clamp((point.y + Margin) * SamplesPerCell - 0.5f, 0.0f, _height - 1.001f);
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const float* sample = &_values[row * _width + column];
    return Math::LerpUnclamped(Math::LerpUnclamped(sample[0], sample[1], x - column),
                               Math::LerpUnclamped(sample[_width], sample[_width + 1], x - column), y - row);
}

/// In samples. Two sweeps hand each sample the nearest marked one that its neighbours know of.
std::vector<float> Field::DistancesTo(const std::vector<bool>& marked, bool mark) const {
    constexpr float Far = 1000;
    // Holds vectors, not lengths, so that steps add up to a straight distance: 3 across and 4 down
    // give 5, not 7.
    std::vector<Vector2> towards(marked.size());
    for (std::size_t i = 0; i < marked.size(); ++i)
        towards[i] = marked[i] == mark ? Vector2() : Vector2(Far, Far);

    const auto ask = [&](int x, int y, int dx, int dy) {
        if (x + dx < 0 || y + dy < 0 || x + dx >= _width || y + dy >= _height)
            return;
        const Vector2 offered = towards[(y + dy) * _width + x + dx] + Vector2(dx, dy);
        if (Vector2& known = towards[y * _width + x]; offered.SquaredLength() < known.SquaredLength())
            known = offered;
    };
    // The first sweep goes down and asks the row above; the second goes up and asks the row below.
    // A row is finished from right to left before the next one relies on it.
    for (const int step : {1, -1}) {
        for (int y = step > 0 ? 0 : _height - 1; y >= 0 && y < _height; y += step) {
            for (int x = 0; x < _width; ++x)
                for (const auto& [dx, dy] : {std::pair{-1, 0}, {-1, -step}, {0, -step}, {1, -step}})
                    ask(x, y, dx, dy);
            for (int x = _width - 1; x >= 0; --x)
                ask(x, y, 1, 0);
        }
    }
    std::vector<float> distances(towards.size());
    std::ranges::transform(towards, distances.begin(), &Vector2::Length);
    return distances;
}

void Field::Blur(int radius) {
    for (const bool alongRows : {true, false}) {
        // Copied so that the sums don't read values this pass has already blurred.
        const std::vector<float> before = _values;
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                float sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += alongRows ? before[y * _width + std::clamp(x + d, 0, _width - 1)]
                                     : before[std::clamp(y + d, 0, _height - 1) * _width + x];
                _values[y * _width + x] = sum / (2 * radius + 1);
            }
        }
    }
}

} // namespace Bake::Terrain
