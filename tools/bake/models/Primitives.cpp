/*
 * Turns the named solids of the model language into calls on Shapes. FindPrimitive looks a name up
 * in a fixed table, and that row's `build` reads its numbers through Arguments. Cylinders, cones,
 * domes and tori become profiles of (radius, height) points for Revolve to spin. A name that a
 * builder reads must be in the parameters of each row that uses it, because Arguments dereferences
 * what Scope::Find returns.
 */
#include "bake/models/Primitives.h"

namespace Bake::Models {
namespace {

void Revolve(Shapes& shapes, const Arguments& a, std::span<const Vector2> profile) {
    // Fractions are cut off, so 6.9 sides become 6. Zero or less arrives as 0, which makes Lathe
    // shade smoothly and choose the count from the radius.
    shapes.Lathe(profile, std::clamp(Math::Truncate(a["sides"]), 0, 64), a["arc"]);
}

/// Points on an ellipse about `centre`, from one angle to another.
void AppendArc(std::vector<Vector2>& profile, Vector2 centre, Vector2 radii, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step)
        profile.push_back(centre + Frame::Heading(from + (to - from) * step / steps) * radii);
}

template <class Place>
auto Mapped(std::span<const Vector3> points, Place place) {
    std::vector<std::invoke_result_t<Place, Vector3>> mapped;
    std::ranges::transform(points, std::back_inserter(mapped), place);
    return mapped;
}

void Box(Shapes& shapes, const Arguments& a) {
    const Vector3 size(a["w"], a["d"], a["h"]);
    const Vector2 top(a["tw"], a["td"]);
    // A slight bevel catches the light, which keeps a box from looking flat; on thin pieces it would not show.
    const float usualBevel = top == size.XY() && std::min({size.x, size.y, size.z}) >= 0.7f ? 0.1f : 0;
    shapes.Box(size, top, a["round"], a["bevel"] < 0 ? usualBevel : a["bevel"]);
}

void Cylinder(Shapes& shapes, const Arguments& a) {
    // The profile starts and ends on the axis, which closes both ends. With `top` at 0 the last
    // segment has no length, and Shapes::Add drops its empty triangles.
    Revolve(shapes, a, std::to_array<Vector2>({{0, 0}, {a["r"], 0}, {a["top"], a["h"]}, {0, a["h"]}}));
}

void Dome(Shapes& shapes, const Arguments& a) {
    std::vector<Vector2> profile{{0, 0}};
    AppendArc(profile, {}, {a["r"], a["h"]}, 0, 90, a["r"] > 1 ? 8 : 4);
    Revolve(shapes, a, profile);
}

void Torus(Shapes& shapes, const Arguments& a) {
    std::vector<Vector2> profile;
    // The last of the eleven points falls back on the first. Lathe blends no normals across a
    // profile's two ends, so starting at -90 puts that crease on the underside.
    AppendArc(profile, {a["r"], 0}, {a["tube"], a["tube"]}, -90, 270, 10);
    Revolve(shapes, a, profile);
}

void Lathe(Shapes& shapes, const Arguments& a) {
    Revolve(shapes, a, Mapped(a.points, [](Vector3 p) { return p.XY(); }));
}

void Prism(Shapes& shapes, const Arguments& a) {
    const float depth = a["d"];
    // The outline's y becomes height, and a depth of 1 runs from y = -0.5 to 0.5.
    shapes.Extrude(Mapped(a.points, [&](Vector3 p) { return Vector3(p.x, -depth / 2, p.y); }), {0, depth, 0});
}

// clang-format off
const std::vector<Primitive> Primitives{
    {"box", {"w=1", "d=w", "h=w", "paint=#ffffff", "tw=w", "td=d", "round=0", "bevel=-1"}, 0, Box},
    {"cyl", {"r=1", "h=1", "top=r", "paint=#ffffff", "sides=0", "arc=360"}, 0, Cylinder},
    {"cone", {"r=1", "h=1", "top=0", "paint=#ffffff", "sides=0", "arc=360"}, 0, Cylinder},
    {"dome", {"r=1", "h=r", "paint=#ffffff", "sides=0", "arc=360"}, 0, Dome},
    {"torus", {"r=1", "tube=.2", "paint=#ffffff", "sides=0", "arc=360"}, 0, Torus},
    {"lathe", {"paint=#ffffff", "sides=0", "arc=360"}, 2, Lathe},
    {"prism", {"d=1", "paint=#ffffff"}, 3, Prism},
    {"ball", {"r=1", "lumps=0", "paint=#ffffff"}, 0,
     [](Shapes& shapes, const Arguments& a) { shapes.Ball(a["r"], a["lumps"], false, a.seed); }},
    {"boulder", {"r=1", "lumps=.3", "paint=#ffffff"}, 0,
     [](Shapes& shapes, const Arguments& a) { shapes.Ball(a["r"], a["lumps"], true, a.seed); }},
    {"slab", {"h=1", "paint=#ffffff"}, 3,
     [](Shapes& shapes, const Arguments& a) { shapes.Extrude(a.points, {0, 0, a["h"]}); }},
    {"sheet", {"t=0", "paint=#ffffff"}, 3,
     [](Shapes& shapes, const Arguments& a) { shapes.Extrude(a.points, Shapes::Facing(a.points) * a["t"]); }},
    {"rod", {"r=.1", "end=r", "paint=#ffffff"}, 2,
     [](Shapes& shapes, const Arguments& a) { shapes.Rod(a.points, a["r"], a["end"]); }},
};
// clang-format on

} // namespace

const Primitive* FindPrimitive(std::string_view name) {
    const auto found = std::ranges::find(Primitives, name, &Primitive::name);
    return found == Primitives.end() ? nullptr : &*found;
}

} // namespace Bake::Models
