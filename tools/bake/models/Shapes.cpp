/*
 * Builds solids as triangles in a local frame and appends them to a mesh. Flat outlines go through
 * AddFace, which cuts them into triangles with one shared normal; curved surfaces go through
 * AddQuad with a normal for each corner. Both end in Add, which applies the frame and the
 * material. Rod makes further Shapes on the same mesh, each with its own frame. The order of an
 * outline's points decides which way its normal faces.
 */
#include "bake/models/Shapes.h"

#include "bake/models/Noise.h"

#include <numeric>

namespace Bake::Models {
namespace {

/// Profile segments that meet at less than some 40 degrees are shaded as one curve.
constexpr float CreaseCosine = 0.76f;

// A radius of 1 gives 15 sides; the limits are reached below about 0.1 and from about 3.8.
int SidesForRadius(float radius) {
    return std::clamp(static_cast<int>(6 + radius * 9), 6, 40);
}

/// Patterns run level on walls and roofs, and along the frame's axes on floors.
Vector2 PlanarUv(Vector3 position, Vector3 normal) {
    // Within about 6 degrees of level, the horizontal direction computed below would be poorly
    // defined or zero.
    if (std::abs(normal.z) > 0.995f)
        return position.XY();
    const Vector3 level = Vector3(normal.y, -normal.x, 0).Normalized();
    const Vector3 slope = Cross(normal, level);
    // The sign makes the second coordinate grow upwards: on a wall facing (1, 0, 0), `slope` is
    // (0, 0, -1) and the result is (-y, z).
    return {Dot(position, level), Dot(position, slope) * Math::Sign(slope.z)};
}

// Runs counterclockwise from the +x side and returns 4 * (steps + 1) points whatever the size or
// radius, even if some coincide. Box relies on this to join rings point by point. With no steps
// each corner is a single point, which is the true corner only for a radius of 0.
std::vector<Vector3> RoundedRectangle(Vector2 size, float radius, int steps, float height) {
    const Vector2 half(std::max(size.x, 0.0f) / 2, std::max(size.y, 0.0f) / 2);
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    std::vector<Vector3> ring;
    for (int corner = 0; corner < 4; ++corner) {
        const Vector2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        const Vector2 centre = side * (half - Vector2(radius, radius));
        for (int step = 0; step <= steps; ++step)
            ring.emplace_back(centre + Frame::Heading(90.0f * (corner + step / std::max(1.0f, 1.0f * steps))) * radius,
                              height);
    }
    return ring;
}

// Tells whether the triangle can be cut off the outline. `side` is positive for a point to the
// left of an edge, seen against the normal. The middle corner must not bend inwards, though a
// straight one passes, and no other remaining corner may lie inside. The edge from c to a is the
// new cut, so a corner lying on it also counts as inside.
bool IsEar(std::span<const Vector3> outline, std::array<int, 3> ear, std::span<const int> remaining, Vector3 normal) {
    const auto side = [&](int from, int to, int point) {
        return Dot(Cross(outline[to] - outline[from], outline[point] - outline[from]), normal);
    };
    const auto [a, b, c] = ear;
    constexpr float Margin = 1e-6f;
    return side(a, b, c) >= -Margin && std::ranges::none_of(remaining, [&](int other) {
               return side(a, b, other) > Margin && side(b, c, other) > Margin && side(c, a, other) > -Margin &&
                      other != a && other != b && other != c;
           });
}

/// Twice the area, along the normal that the outline winds about.
Vector3 Winding(std::span<const Vector3> outline) {
    // Summing a fan from the first point also works for hollow outlines, since the parts that turn
    // backwards subtract. A unit square gives length 2, and fewer than three points give zero.
    Vector3 sum;
    for (std::size_t i = 2; i < outline.size(); ++i)
        sum += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return sum;
}

} // namespace

// The upward one of the two normals, whichever way the outline winds, so a positive thickness
// along it goes up.
Vector3 Shapes::Facing(std::span<const Vector3> outline) {
    const Vector3 normal = Winding(outline).Normalized();
    return normal * Math::Sign(normal.z);
}

void Shapes::Add(const Vertex& a, const Vertex& b, const Vertex& c) {
    // The renderer divides by the squared area of a triangle, so those without area must not reach
    // the mesh. The solids here count on this where edges collapse to a point.
    if (Cross(b.position - a.position, c.position - a.position).SquaredLength() < 1e-12f)
        return;
    Triangle triangle{{a, b, c}, _material};
    for (Vertex& corner : triangle.corners)
        corner = {_frame.Point(corner.position), _frame.Normal(corner.normal), corner.uv};
    _mesh.triangles.push_back(triangle);
}

void Shapes::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    Add(a, b, c);
    Add(a, c, d);
}

void Shapes::AddFace(std::span<const Vector3> outline) {
    const Vector3 normal = Winding(outline).Normalized();
    if (normal == Vector3())
        return;
    const auto vertex = [&](int index) { return Vertex{outline[index], normal, PlanarUv(outline[index], normal)}; };
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // Cuts off one ear at a time until two corners are left, so n corners take n - 2 cuts.
    // `misses` counts the corners tried since the last cut; after a full round without an ear one
    // is cut anyway, which guarantees an end.
    for (std::size_t at = 0, misses = 0; remaining.size() > 2; at %= remaining.size()) {
        const std::size_t count = remaining.size(), tip = (at + 1) % count;
        const std::array ear{remaining[at], remaining[tip], remaining[(at + 2) % count]};
        // An outline that crosses itself may have no ear; any corner then serves.
        if (misses >= count || IsEar(outline, ear, remaining, normal)) {
            Add(vertex(ear[0]), vertex(ear[1]), vertex(ear[2]));
            remaining.erase(remaining.begin() + tip);
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
}

void Shapes::Box(Vector3 size, Vector2 top, float rounding, float bevel) {
    bevel = std::min(bevel, size.z);
    // Without rounding, a bevel also cuts the upright edges, with one step for each corner. A
    // rounding of 0.5 gives 10 / 4 + 1 = 3 steps.
    const int steps = rounding > 0 ? SidesForRadius(rounding) / 4 + 1 : bevel > 0 ? 1 : 0;
    const float radius = rounding > 0 ? rounding : bevel;
    std::vector rings{RoundedRectangle(size.XY(), radius, steps, 0),
                      RoundedRectangle(top, radius, steps, size.z - bevel)};
    const int bevelSteps = bevel > 0.25f ? 4 : bevel > 0 ? 1 : 0;
    for (int step = 1; step <= bevelSteps; ++step) {
        // Follows a quarter circle inwards and up, ending `bevel` further in at full height. For a
        // unit cube with a bevel of 0.1, the single step puts a 0.8 square at height 1 above the
        // full one at 0.9.
        const Vector2 turn = Frame::Heading(90.0f * step / bevelSteps);
        const float inset = bevel * (1 - turn.x);
        rings.push_back(
            RoundedRectangle(top - Vector2(inset, inset) * 2, radius - inset, steps, size.z - bevel * (1 - turn.y)));
    }
    AddFace(rings.front());
    AddFace(rings.back());
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const auto &lower = rings[level - 1], &upper = rings[level];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            AddFace(std::array{lower[i], lower[next], upper[next], upper[i]});
        }
    }
}

// Spins a profile of (radius, height) points about the z axis. The profile needs at least two
// points and should run upwards on the outside, because `outward` takes the right-hand side of its
// direction as the surface's front.
void Shapes::Lathe(std::span<const Vector2> profile, int sides, float arc) {
    const float widest = std::ranges::max(profile, {}, &Vector2::x).x;
    const bool round = sides == 0;
    // The frame's scale counts, so an enlarged part gets more sides. Half a turn at radius 1 takes
    // 15 * 180 / 360, cut to 7.
    if (round)
        sides = std::max(3, static_cast<int>(SidesForRadius(widest * _frame.x.Length()) * arc / 360));
    // A whole number of stripes fits around, so that no seam shows.
    const float girth = std::max(1.0f, std::round(2 * Math::Pi * widest / 3)) * 3;
    const auto outward = [&](int segment) {
        const Vector2 along = (profile[segment + 1] - profile[segment]).Normalized();
        return Vector2(along.y, -along.x);
    };
    const int segments = static_cast<int>(profile.size()) - 1;
    // The normal at one end of a segment, averaged with the neighbour's if they nearly agree. A
    // cylinder's wall and lid stand at 90 degrees, so their edge stays sharp.
    const auto blend = [&](int segment, int neighbour) {
        const bool smooth =
            neighbour >= 0 && neighbour < segments && Dot(outward(segment), outward(neighbour)) > CreaseCosine;
        return smooth ? (outward(segment) + outward(neighbour)).Normalized() : outward(segment);
    };
    const float sideAngle = arc / sides;
    // A full turn has the middle of a side at 90 degrees, so four sides form a square along the
    // axes. A partial arc is centred there: 180 runs from 0 to 180.
    const float firstAngle = arc < 360 ? 90 - arc / 2 : 90 - sideAngle / 2;

    float climbed = 0;
    for (int segment = 0; segment < segments; ++segment) {
        const std::array normals{blend(segment, segment - 1), blend(segment, segment + 1)};
        const float length = Distance(profile[segment], profile[segment + 1]);
        const bool level = profile[segment].y == profile[segment + 1].y;
        for (int side = 0; side < sides; ++side) {
            const auto vertex = [&](int edge, int end) {
                const float angle = firstAngle + sideAngle * (side + edge);
                // Round surfaces take the normal at each edge; counted sides share the one at
                // their middle and look flat.
                const Vector2 facing = Frame::Heading(round ? angle : firstAngle + sideAngle * (side + 0.5f));
                const Vector2 point = profile[segment + end];
                const Vector3 position(Frame::Heading(angle) * point.x, point.y);
                return Vertex{position, Vector3(facing * normals[end].x, normals[end].y),
                              level ? position.XY() : Vector2(angle / 360 * girth, climbed + length * end)};
            };
            AddQuad(vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1));
        }
        climbed += length;
    }
    // A partial turn leaves two open ends. AddFace joins the profile's last point to its first,
    // which closes each cut.
    if (arc < 360) {
        for (const float angle : {firstAngle, firstAngle + arc}) {
            std::vector<Vector3> cut;
            for (const Vector2 point : profile)
                cut.emplace_back(Frame::Heading(angle) * point.x, point.y);
            AddFace(cut);
        }
    }
}

void Shapes::Ball(float radius, float lumps, bool faceted, int seed) {
    const int sides = faceted ? 7 : SidesForRadius(radius * _frame.x.Length()) * 3 / 4 + 2;
    const int bands = faceted ? 4 : sides / 2 + 1;
    // The seed picks another region of the noise, so equal seeds give equal lumps.
    const Vector3 shift(seed % 97 * 3.1f, seed % 89 * 1.7f, 0.5f);
    const auto surface = [&](Vector3 direction) {
        return direction * (radius * (1 + lumps * Noise::Smooth(direction * 2.1f + shift)));
    };
    std::vector<Vertex> grid;
    for (int band = 0; band <= bands; ++band) {
        // The last column repeats the first a full turn later, so that its pattern coordinates run
        // on instead of jumping back. Each row thus holds `sides + 1` vertices.
        for (int side = 0; side <= sides; ++side) {
            const Vector2 rise = Frame::Heading(180.0f * band / bands - 90);
            const float turn = (side + (faceted ? band * 0.5f : 0) + seed % 7 / 7.0f) / sides;
            const Vector3 direction(Frame::Heading(360 * turn) * rise.x, rise.y);
            // Two short steps along the sphere, east and north, give the slope of the lumpy
            // surface for the normal below.
            const Vector3 east = Vector3(Frame::Heading(360 * turn + 90)) * 0.1f, north = Cross(direction, east);
            const Vector3 position = surface(direction);
            const Vector3 normal = Cross(surface((direction + east).Normalized()) - position,
                                         surface((direction + north).Normalized()) - position);
            // The cross product grows with the square of the radius; dividing by that makes its
            // length independent of the ball's size.
            grid.push_back({position, lumps > 0 ? (normal / (radius * radius)).Normalized() : direction,
                            Vector2(turn * 2, 1.0f * band / bands) * (Math::Pi * radius)});
        }
    }
    for (int band = 0; band < bands; ++band) {
        for (int side = 0; side < sides; ++side) {
            const Vertex *lower = &grid[band * (sides + 1) + side], *upper = lower + sides + 1;
            if (faceted) {
                AddFace(std::array{lower[0].position, lower[1].position, upper[0].position});
                AddFace(std::array{lower[1].position, upper[1].position, upper[0].position});
            } else {
                AddQuad(lower[0], lower[1], upper[1], upper[0]);
            }
        }
    }
}

void Shapes::Extrude(std::span<const Vector3> outline, Vector3 depth) {
    AddFace(outline);
    // Without depth the outline stays a single sheet.
    if (depth == Vector3())
        return;
    std::vector<Vector3> far;
    for (const Vector3 point : outline)
        far.push_back(point + depth);
    AddFace(far);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t next = (i + 1) % outline.size();
        AddFace(std::array{outline[i], outline[next], far[next], far[i]});
    }
}

void Shapes::Rod(std::span<const Vector3> points, float firstRadius, float lastRadius) {
    // A float, so that the divisions below keep their fractions. The radius changes by point, not
    // by distance: three points from 0.2 to 0.1 have 0.15 in the middle.
    const float segments = points.size() - 1.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 axis = (points[i + 1] - points[i]).Normalized();
        if (axis == Vector3())
            continue;
        // The helper direction must not be parallel to the axis, or the product would vanish, so
        // steep segments use x instead of z.
        const Vector3 across = Cross(axis, std::abs(axis.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0)).Normalized();
        const float from = Math::Lerp(firstRadius, lastRadius, i / segments);
        const float to = Math::Lerp(firstRadius, lastRadius, (i + 1) / segments);
        const float length = Distance(points[i], points[i + 1]);
        Shapes(_mesh, _frame * Frame{across, Cross(axis, across), axis, points[i]}, _material)
            .Lathe(std::to_array<Vector2>({{0, 0}, {from, 0}, {to, length}, {0, length}}), 0, 360);
        // Segments that meet at an angle leave a wedge open on the outside of the bend. A ball of
        // the same radius fills it, except on thin rods.
        if (i > 0 && from > 0.15f)
            Shapes(_mesh, _frame * Frame::Moved(points[i]), _material).Ball(from, 0, false, 0);
    }
}

} // namespace Bake::Models
