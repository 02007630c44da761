#pragma once

#include "bake/terrain/Look.h"

namespace Bake::Terrain {

/// Terrain is painted in world units, but with y down like a picture. Ground is stored with pixels this wide.
inline constexpr float GroundPixel = 4.0f / 3;

/// The endless pattern of one surface: soft patches, with tufts, flowers, ripples, cracks or pebbles as suit it.
class Ground {
public:
    static constexpr Vector2 Period{1536, 768};

    Ground(KVBEnums::SurfaceType surface, Tones tones);

    Color At(Vector2 position) const;

private:
    /// Noise that repeats with the ground and varies over about `size` units.
    float Noise(Vector2 position, float size, int seed) const;
    /// How near a point is to the border between irregular slabs, from 0 on it to about 1, and its slab's own tone.
    std::pair<float, float> Slabs(Vector2 position, float size) const;
    Color Pattern(Vector2 position) const;

    void Dress();
    /// Calls `place` for about `count` points, which gather in drifts unless `drift` is 0.
    void Scatter(int count, int seed, float drift, const std::function<void(Vector2, float chance)>& place);
    void Dab(Vector2 center, Vector2 radius, Color color);
    void Tuft(Vector2 root, float height, Tones tones);
    void Pebble(Vector2 center, float size, Color color);

    KVBEnums::SurfaceType _surface;
    Tones _tones;
    std::vector<Color> _pixels;
};

} // namespace Bake::Terrain
