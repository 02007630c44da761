/*
 * Builds sprites over whole textures and reads their shared, constant data, where a null sprite
 * stands for an empty one.
 */
#include "engine/render/Sprite.h"

namespace Engine {

// A 200 by 100 texture at 100 pixels per unit gives a size of 2 by 1 and, with the default pivot,
// a pivot at (1, 0.5).
Sprite Sprite::FromTexture(std::string name, TexturePtr texture, Vector2 pivot, float pixelsPerUnit) {
    const Platform::PixelRect source = Platform::PixelRect::Of(texture->Size());
    const Vector2 size = source.Size().ToVector() / pixelsPerUnit;
    const Version version{[texture = std::move(texture)] { return texture; }, source, Rect::FromMinMax({}, size)};
    return Sprite({.name = std::move(name), .size = size, .pivot = size * pivot, .versions = {version}});
}

std::vector<Vector2> Sprite::Outline() const {
    std::vector<Vector2> points = Get().outline;
    if (points.empty())
        points = {{0, 0}, {Size().x, 0}, Size(), {0, Size().y}};
    for (Vector2& point : points)
        point -= Pivot();
    return points;
}

const Sprite::Version* Sprite::VersionFor(float pixelsPerUnit) const {
    // Stretching by this much is not seen, and saves loading four times the pixels.
    constexpr float Tolerance = 1.1f;
    // Relies on the order from coarse to fine. For 100, a version of 91 will do (100.1) and one of
    // 90 will not (99); the last is taken however coarse.
    for (const Version& version : Get().versions)
        if (version.PixelsPerUnit() * Tolerance >= pixelsPerUnit || &version == &Get().versions.back())
            return &version;
    return nullptr;
}

const Sprite::Data& Sprite::Get() const {
    static const Data none;
    return _data ? *_data : none;
}

} // namespace Engine
