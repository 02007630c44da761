#include "bake/models/Renderer.h"

#include "bake/models/Daylight.h"

namespace Bake::Models {
namespace {

/// The camera looks down at 30 degrees, which draws a square twice as wide as it is high.
constexpr Vector3 ArtAcross{5, -5, 0};
constexpr Vector3 ArtDown{2.5f, 2.5f, -6.1237244f};
constexpr Vector3 TowardsViewer{0.61237244f, 0.61237244f, 0.5f};

constexpr int Density = 2;
constexpr int SamplesPerEdge = 3;
constexpr int SamplesPerPixel = SamplesPerEdge * SamplesPerEdge;

// Light is added up in linear space, for which squaring an sRGB value is close enough.
constexpr Vector3 SunColor{0.60f, 0.52f, 0.35f};
constexpr Vector3 SkyColor{0.53f, 0.59f, 0.75f};
constexpr Vector3 BounceColor{0.25f, 0.22f, 0.26f};
constexpr Vector3 ShadowColor{0.05f, 0.11f, 0.22f};
/// Under a half, so that a shadow never counts as part of what can be tapped.
constexpr float DarkestShadow = 0.44f;

/// The light that falls on one surface within one pixel.
struct Light {
    Vector3 position;
    Vector3 facing;
    float sun;
    float sky;
};

class Renderer {
public:
    Renderer(const Mesh& mesh, const RenderSettings& settings) : _mesh(mesh), _settings(settings), _daylight(mesh) {}

    Picture Render() {
        FitPicture();
        FindVisibleTriangles();
        for (int y = 0; y < _picture.image.Height(); ++y)
            for (int x = 0; x < _picture.image.Width(); ++x)
                ShadePixel(x, y);
        return std::move(_picture);
    }

private:
    struct Sample {
        float nearness = -Bounds::Far;
        int triangle = -1;
    };

    Vector2 HalfFootprint() const { return _settings.footprint * (UnitsPerCell / 2); }

    void FitPicture() {
        Bounds bounds;
        for (const Triangle& triangle : _mesh.triangles)
            for (const Vertex& corner : triangle.corners)
                bounds.Include(ToArtPixels(corner.position));
        const Vector2 reach = HalfFootprint() + Vector2(_settings.shadow, _settings.shadow);
        for (int corner = 0; corner < 4 && _settings.shadow > 0; ++corner)
            bounds.Include(ToArtPixels(Bounds{-reach, reach}.Corner(corner)));

        _picture.origin = Vector2(1 - Math::FloorToInt(bounds.low.x), 1 - Math::FloorToInt(bounds.low.y));
        _picture.image = Image((Math::CeilToInt(bounds.high.x + _picture.origin.x) + 1) * Density,
                               (Math::CeilToInt(bounds.high.y + _picture.origin.y) + 1) * Density);
        const float scale = Density * SamplesPerEdge;
        _view = {ArtAcross * scale, ArtDown * scale, TowardsViewer, _picture.origin * scale};
        _columns = _picture.image.Width() * SamplesPerEdge;
    }

    void FindVisibleTriangles() {
        const int rows = _picture.image.Height() * SamplesPerEdge;
        _samples.resize(static_cast<std::size_t>(_columns) * rows);
        const float floor = _settings.floor - 0.01f;
        for (int index = 0; const Triangle& triangle : _mesh.triangles) {
            const auto& [a, b, c] = triangle.corners;
            const bool dips = std::min({a.position.z, b.position.z, c.position.z}) < floor;
            Rasterize(_view(a.position), _view(b.position), _view(c.position), _columns, rows,
                      [&](int column, int row, float nearness) {
                          // Of two surfaces in one plane the later wins, instead of both flickering through.
                          Sample& sample = _samples[static_cast<std::size_t>(row) * _columns + column];
                          if (nearness > sample.nearness - 0.002f && (!dips || At(column, row, nearness).z >= floor))
                              sample = {nearness, index};
                      });
            ++index;
        }
    }

    Vector3 At(int column, int row, float nearness) const {
        return _view.Inverse({column + 0.5f, row + 0.5f, nearness});
    }

    void ShadePixel(int x, int y) {
        _lights.clear();
        Vector3 sum;
        int covered = 0;
        for (int row = y * SamplesPerEdge; row < (y + 1) * SamplesPerEdge; ++row) {
            for (int column = x * SamplesPerEdge; column < (x + 1) * SamplesPerEdge; ++column) {
                const Sample sample = _samples[static_cast<std::size_t>(row) * _columns + column];
                if (sample.triangle >= 0) {
                    sum += Shade(_mesh.triangles[sample.triangle], At(column, row, sample.nearness));
                    ++covered;
                }
            }
        }
        const float shadow = covered < SamplesPerPixel ? GroundShadow(x, y) * (SamplesPerPixel - covered) : 0;
        const float weight = covered + shadow;
        if (weight <= 0)
            return;
        const Vector3 color = (sum + ShadowColor * shadow) / weight;
        _picture.image.At(x, y) = {ChannelByte(color.x), ChannelByte(color.y), ChannelByte(color.z),
                                   ChannelByte(weight / SamplesPerPixel)};
    }

    /// Shadows change slowly, so the samples of a pixel that lie on one surface share one look-up.
    Light LightAt(Vector3 position, Vector3 facing) {
        for (const Light& light : _lights)
            if (Dot(light.facing, facing) > 0.85f && (light.position - position).SquaredLength() < 0.04f)
                return light;
        return _lights.emplace_back(
            Light{position, facing, _daylight.Sun(position, facing), _daylight.Sky(position, facing)});
    }

    /// The sRGB colour of a triangle at a point on it.
    Vector3 Shade(const Triangle& triangle, Vector3 position) {
        const auto& [a, b, c] = triangle.corners;
        const Vector3 ab = b.position - a.position, ac = c.position - a.position, offset = position - a.position;
        const Vector3 plane = Cross(ab, ac);
        const float perArea = 1 / plane.SquaredLength();
        const float towardsB = Dot(Cross(offset, ac), plane) * perArea;
        const float towardsC = Dot(Cross(ab, offset), plane) * perArea;
        const float towardsA = 1 - towardsB - towardsC;
        const Vector3 facing = plane * (Math::Sign(Dot(plane, TowardsViewer)) * std::sqrt(perArea));
        Vector3 normal = (a.normal * towardsA + b.normal * towardsB + c.normal * towardsC).Normalized();
        normal *= Math::Sign(Dot(normal, facing));

        const Material& material = triangle.material;
        const Vector3 albedo =
            Albedo(material, {a.uv * towardsA + b.uv * towardsB + c.uv * towardsC, position, normal});
        const Light light = LightAt(position, facing);

        // The curve lifts walls that the sun only grazes, so the lit side reads as clearly lit.
        const float grazing = 1 - Math::Clamp01(Dot(normal, _sunDirection) * 1.08f);
        const float sun = light.sun * (1 - grazing * grazing);
        const float wallFoot = (1 - std::abs(normal.z)) * 0.22f / (1 + std::abs(position.z) * 1.2f);
        const float sky = light.sky * (1 - wallFoot);
        const Vector3 falling = SunColor * sun + Math::Lerp(BounceColor, SkyColor, sky);
        const Vector3 lit = Math::Lerp(falling, Vector3(1.05f, 1.05f, 1.05f), Glow(material));
        Vector3 color = albedo * Vector3(std::sqrt(lit.x), std::sqrt(lit.y), std::sqrt(lit.z));
        // Light that reaches the shade has bounced off the like colour first, so shade deepens a hue, not greys it.
        const Vector3 hue = albedo / std::max({albedo.x, albedo.y, albedo.z, 0.01f});
        color = Math::Lerp(color, color * hue, 0.3f * (1 - sun));
        if (const float gloss = Gloss(material); gloss > 0) {
            const float glint = Math::InverseLerp(0.9f, 1, Dot(normal, _halfway));
            color = Math::Lerp(color, Vector3(1, 1, 0.95f), gloss * light.sun * glint * glint);
        }
        return {std::min(color.x, 1.0f), std::min(color.y, 1.0f), std::min(color.z, 1.0f)};
    }

    /// The opacity of the shadow on the bare ground that shows at a pixel.
    float GroundShadow(int x, int y) const {
        if (_settings.shadow <= 0)
            return 0;
        const Vector3 onRay = At(x * SamplesPerEdge + SamplesPerEdge / 2, y * SamplesPerEdge + SamplesPerEdge / 2, 0);
        const Vector3 ground = onRay - TowardsViewer * (onRay.z / TowardsViewer.z);
        const Vector2 outside(std::max(std::abs(ground.x) - HalfFootprint().x, 0.0f),
                              std::max(std::abs(ground.y) - HalfFootprint().y, 0.0f));
        const float fade = Math::SmoothStep(1, 0, outside.Length() / _settings.shadow);
        if (fade <= 0)
            return 0;
        const Vector3 up(0, 0, 1);
        // The faintest darkening is dropped: it would cost blending time and not be seen.
        const float enclosed = std::max(0.9f - _daylight.Sky(ground, up), 0.0f);
        return fade * std::min(0.3f * (1 - _daylight.Sun(ground, up)) + 0.42f * enclosed, DarkestShadow);
    }

    const Mesh& _mesh;
    const RenderSettings& _settings;
    const Daylight _daylight;
    const Vector3 _sunDirection = Daylight::SunDirection();
    const Vector3 _halfway = (_sunDirection + TowardsViewer).Normalized();
    Projection _view;
    int _columns = 0;
    std::vector<Sample> _samples;
    std::vector<Light> _lights;
    Picture _picture;
};

} // namespace

Vector2 ToArtPixels(Vector3 point) {
    return {Dot(point, ArtAcross), Dot(point, ArtDown)};
}

Picture Render(const Mesh& mesh, const RenderSettings& settings) {
    return mesh.triangles.empty() ? Picture{Image(Density, Density)} : Renderer(mesh, settings).Render();
}

} // namespace Bake::Models
