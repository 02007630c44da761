/*
 * Paints the sea pixel by pixel from layers of noise, then strokes each passage over it as a
 * dotted curve with cairo, and returns the two as one flat sprite.
 */
#include "bake/worldmap/Chart.h"

#include "bake/core/Surface.h"
#include "bake/paint/Paint.h"

namespace Bake::Worldmap {

using namespace Paint;

namespace {

constexpr Vector2 Size{1720, 960};

Color SeaAt(Vector2 pixel) {
    // Doubling y makes the noise's patches half as tall as they are wide.
    const Vector2 p = pixel * Vector2(1, 2);
    const float fromMiddle = ((pixel - Size / 2) * Vector2(1 / Size.x, 1 / Size.y)).Length();
    const float depth = fromMiddle * 1.7f + Noise(p / 260, 1) * 0.16f + Noise(p / 90, 2) * 0.06f;
    // At its edges it is the plain colour with which the map's screen carries it on.
    const float inside = Ramp(0, 200, std::min({pixel.x, pixel.y, Size.x - pixel.x, Size.y - pixel.y}));
    const Color sea = Mix(Color::FromRgb(0x1668B4), Color::FromRgb(0x2BA3DC), inside * (1 - Ramp(0, 1.1f, depth)));
    const float glint = Ramp(0.72f, 0.95f, Noise({pixel.x / 17, (pixel.y + Noise(p / 16, 3) * 2) / 2.6f}, 4));
    return Mix(sea, Color::White, inside * glint * 0.16f * Ramp(-0.3f, 0.6f, Noise(p / 150, 5)));
}

} // namespace

Sprite PaintChart(const std::vector<Passage>& passages) {
    const Surface surface(Painted(Size.x, Size.y, SeaAt));
    cairo_t* context = surface.Context();
    // Passages count from the picture's middle with y upward, while cairo starts at the top left
    // with y downward.
    cairo_translate(context, Size.x / 2, Size.y / 2);
    cairo_scale(context, 1, -1);
    // With round caps 4.5 wide, a dash of 0.1 becomes a dot, and the next one starts 10.1 further
    // along.
    constexpr std::array<double, 2> Dots{0.1, 10};
    cairo_set_dash(context, Dots.data(), Dots.size(), 0);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(context, 4.5);
    cairo_set_source_rgba(context, 1, 1, 1, 0.75);
    for (const auto& [from, to] : passages) {
        // The bend is at right angles to the way, added to one control point and taken from the
        // other, which makes an S. From (0, 0) to (100, 0) they are (40, 14) and (60, -14).
        const Vector2 way = to - from, bend = Vector2(-way.y, way.x) * 0.14f;
        const Vector2 first = from + way * 0.4f + bend, second = from + way * 0.6f - bend;
        cairo_move_to(context, from.x, from.y);
        cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
        cairo_stroke(context);
    }
    return {.name = "map/sea", .image = surface.ToImage(), .density = 1, .pivot = {Size.x / 2, Size.y / 2}};
}

} // namespace Bake::Worldmap
