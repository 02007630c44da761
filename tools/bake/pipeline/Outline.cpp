/*
 * Finds the box around a sprite's visible pixels and a simple polygon around its solid ones, both
 * in art pixels. Each starts from the rows' spans, which ignore gaps inside a row.
 */
#include "bake/pipeline/Outline.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

constexpr int SolidAlpha = 200;
constexpr std::size_t MostCorners = 20;

/// The run of art pixels in one row from the first to the last that reaches some alpha.
struct Span {
    // `right` is exclusive, one past the last pixel.
    int y, left, right;
};

std::vector<Span> Spans(const Sprite& sprite, int leastAlpha) {
    const Image& image = sprite.image;
    std::vector<Span> spans;
    for (int y = 0; y < image.Height(); y += sprite.density) {
        // Starts inside out, so a row where no pixel qualifies fails the test below and is left
        // out. At density 2, pixels 5 to 8 give left 2 and right 5.
        Span span{y / sprite.density, image.Width(), 0};
        for (int row = y; row < y + sprite.density; ++row) {
            for (int x = 0; x < image.Width(); ++x) {
                if (image.At(x, row).a >= leastAlpha) {
                    span.left = std::min(span.left, x / sprite.density);
                    span.right = std::max(span.right, x / sprite.density + 1);
                }
            }
        }
        if (span.left < span.right)
            spans.push_back(span);
    }
    return spans;
}

/// Twice the area that a polygon gains or loses without one of its corners.
float Weight(const std::vector<Point>& polygon, std::size_t index) {
    // Adding the size first keeps the unsigned index from wrapping below 0 at the first corner.
    const Point before = polygon[(index + polygon.size() - 1) % polygon.size()];
    const Point corner = polygon[index];
    const Point after = polygon[(index + 1) % polygon.size()];
    return std::abs((before.x - corner.x) * (after.y - corner.y) - (before.y - corner.y) * (after.x - corner.x));
}

} // namespace

Area VisibleArea(const Sprite& sprite) {
    const std::vector<Span> spans = Spans(sprite, 1);
    // A sprite with nothing visible still gets an area of one art pixel, not an empty one.
    if (spans.empty())
        return {0, 0, 1, 1};
    const int left = std::ranges::min(spans, {}, &Span::left).left;
    const int right = std::ranges::max(spans, {}, &Span::right).right;
    return {left, spans.front().y, right - left, spans.back().y + 1 - spans.front().y};
}

std::vector<Point> TraceOutline(const Sprite& sprite) {
    std::vector<Span> spans = Spans(sprite, SolidAlpha);
    if (spans.empty())
        return {};
    // Each span yields corners at its top edge only, so the last is repeated one row lower to
    // close the bottom.
    spans.push_back({spans.back().y + 1, spans.back().left, spans.back().right});

    std::vector<Point> polygon;
    polygon.reserve(2 * spans.size());
    // Down the left side, then up the right, so the corners run around the shape in order.
    for (const Span& span : spans)
        polygon.push_back({static_cast<float>(span.left), static_cast<float>(span.y)});
    for (auto span = spans.rbegin(); span != spans.rend(); ++span)
        polygon.push_back({static_cast<float>(span->right), static_cast<float>(span->y)});

    // Drops the corner that matters least, then weighs all again, since a removal changes its
    // neighbours' weights. Corners on a straight line weigh 0 and go even when few are left;
    // others go only while there are more than `MostCorners`.
    while (polygon.size() > 3) {
        std::size_t lightest = 0;
        for (std::size_t index = 1; index < polygon.size(); ++index)
            if (Weight(polygon, index) < Weight(polygon, lightest))
                lightest = index;
        if (polygon.size() <= MostCorners && Weight(polygon, lightest) > 0)
            break;
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(lightest));
    }
    return polygon;
}

} // namespace Bake
