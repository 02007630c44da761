/*
 * Finds how much sun and sky reaches a point by drawing the mesh's depth from fixed directions
 * once, then looking points up in those maps. The constructor gathers all corners and their bounds
 * and builds one group of maps close around the sun and another spread over the sky. Queries leave
 * the maps unchanged, so a changed mesh needs a new `Daylight`. Sun counts the maps in which a
 * point is open, while Sky weighs each by how squarely the surface faces it.
 */
#include "bake/models/Daylight.h"

namespace Bake::Models {
namespace {

constexpr int SunSamples = 14;
constexpr float SunRadius = 0.05f;
constexpr float SunTexel = 0.085f;
constexpr int SkySamples = 40;
constexpr float SkyTexel = 0.15f;
/// What rises this far above a point darkens it half as much as what touches it.
constexpr float SkyHalfDistance = 14;
constexpr float GoldenAngle = 137.50776f;

/// Spreads samples evenly over the unit disc.
Vector2 OnDisc(int sample, int count) {
    // The square root gives each sample an equal share of the area; without it they would crowd at
    // the centre. For 14 samples the radii run from 0.19 to 0.98.
    return Frame::Heading(GoldenAngle * sample) * std::sqrt((sample + 0.5f) / count);
}

/// A frame whose z is `direction`.
Frame Along(Vector3 direction) {
    // The cross product vanishes for a vertical direction, so `direction` must lean at least a
    // little.
    const Vector3 level = Cross(direction, {0, 0, 1}).Normalized();
    return {level, Cross(direction, level), direction};
}

} // namespace

Daylight::DepthMap::DepthMap(const std::vector<Vector3>& corners, const Bounds& bounds, Vector3 towards, float texel,
                             float spin) {
    // Each map's texels lie at another angle, so that their stair-steps average out.
    const Frame frame = Along(towards) * Frame::Turned(spin);
    // Dividing by the texel size makes x and y count texels, while z stays a distance in the
    // model's units.
    _projection = {frame.x / texel, frame.y / texel, towards, {}};
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner)
        seen.Include(_projection(bounds.Corner(corner)));
    // The corners are projected with no shift first; their lowest x and y then become the map's
    // origin.
    _projection.shift = -seen.low.XY();
    // The extra texel holds points on the far edge: an extent of exactly 10 needs column 10, and
    // so 11 columns.
    _width = Math::CeilToInt(seen.high.x - seen.low.x) + 1;
    _height = Math::CeilToInt(seen.high.y - seen.low.y) + 1;
    _nearness.assign(static_cast<std::size_t>(_width) * _height, -Bounds::Far);
    float* const nearness = _nearness.data();
    const int width = _width;
    for (std::size_t i = 0; i < corners.size(); i += 3)
        Rasterize(_projection(corners[i]), _projection(corners[i + 1]), _projection(corners[i + 2]), _width, _height,
                  [=](int column, int row, float value) {
                      // Only the surface nearest the light is kept, whatever the order of the
                      // triangles.
                      nearness[row * width + column] = std::max(nearness[row * width + column], value);
                  });
}

float Daylight::DepthMap::Cover(Vector3 position) const {
    const Vector3 p = _projection(position);
    // The map spans the whole model, so nothing can rise over a point outside it.
    if (p.x < 0 || p.y < 0 || p.x >= _width || p.y >= _height)
        return -1;
    return _nearness.data()[static_cast<int>(p.y) * _width + static_cast<int>(p.x)] - p.z;
}

Daylight::Daylight(const Mesh& mesh) {
    std::vector<Vector3> corners;
    Bounds bounds;
    for (const Triangle& triangle : mesh.triangles)
        for (const Vertex& corner : triangle.corners)
            bounds.Include(corners.emplace_back(corner.position));

    for (int sample = 0; sample < SunSamples; ++sample) {
        const Vector3 direction = Along(SunDirection()).Point({OnDisc(sample, SunSamples) * SunRadius, 1});
        // The spins share out a quarter turn, from 0 to about 84 degrees, since a square grid
        // looks the same again after 90.
        _sun.emplace_back(corners, bounds, direction.Normalized(), SunTexel, sample * 90.0f / SunSamples);
    }
    for (int sample = 0; sample < SkySamples; ++sample) {
        // Even steps in height cover equal parts of the sky. They run from about 0.11 to 0.99, so
        // no direction is level or quite vertical, which `Along` could not take.
        const float height = Math::Lerp(0.1f, 1.0f, (sample + 0.5f) / SkySamples);
        const Vector3 direction(Frame::Heading(GoldenAngle * sample) * std::sqrt(1 - height * height), height);
        _sky.emplace_back(corners, bounds, direction, SkyTexel, sample * 7.0f);
    }
}

Vector3 Daylight::SunDirection() {
    return Vector3(-0.42f, 0.62f, 0.70f).Normalized();
}

float Daylight::Sun(Vector3 position, Vector3 normal) const {
    // Lifted off the surface by a texel, a point is not shadowed by its own surface.
    const Vector3 lifted = position + normal * SunTexel;
    int open = 0;
    for (const DepthMap& map : _sun)
        open += map.Cover(lifted) < 0.02f;
    return static_cast<float>(open) / SunSamples;
}

float Daylight::Sky(Vector3 position, Vector3 normal) const {
    const Vector3 lifted = position + normal * (SkyTexel * 0.8f);
    // Starting above zero keeps the division defined for a normal that faces none of the
    // directions, such as one straight down, which comes out as 1.
    float total = 0.5f, hidden = 0;
    for (const DepthMap& map : _sky) {
        const float weight = Dot(normal, map.Direction());
        if (weight <= 0)
            continue;
        total += weight;
        // Near cover counts almost in full and distant cover fades: at 14 the factor is 14 / 28,
        // at 42 it is a quarter.
        if (const float cover = map.Cover(lifted); cover > 0.03f)
            hidden += weight * SkyHalfDistance / (SkyHalfDistance + cover);
    }
    return 1 - hidden / total;
}

} // namespace Bake::Models
