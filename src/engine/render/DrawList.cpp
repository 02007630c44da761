/*
 * Turns fills, textures and sprites into quads placed in window pixels, kept in the order of the
 * calls. The adding methods end in AddQuad, which returns null for what would not be seen; for
 * pictures the caller then sets the texture and source on the quad it gets. AddSliced cuts a
 * sprite into nine parts for AddSpritePart, which chooses the sprite's version and finds the
 * pixels to show.
 */
#include "engine/render/DrawList.h"

#include "base/Immortal.h"

#include <map>

namespace Engine {
namespace {

using Platform::PixelRect;

/// Takes `from` onto `to`.
Affine Mapping(const Rect& from, const Rect& to) {
    // Divides by the size of `from`, which must not be zero; AddSpritePart turns empty parts away
    // first. Taking x from 10 to 30 onto 0 to 40 gives a scale of 2 and an origin of -20.
    const Vector2 scale(to.width / from.width, to.height / from.height);
    return Affine::From(to.Min() - from.Min() * scale, 0, scale);
}

/// A grey copy of part of a texture, kept for as long as the texture is.
const Texture& GreyCopy(const Texture& texture, const PixelRect& source) {
    // Quads point at these copies, and a map leaves its entries in place when others are added or
    // erased.
    static Immortal<std::map<std::tuple<ObjectId, int, int>, Texture>> copies;
    const std::tuple key(texture.Id(), source.x, source.y);
    if (const auto found = copies->find(key); found != copies->end())
        return found->second;
    // Only a miss pays for this sweep, which drops the copies whose texture is gone.
    std::erase_if(*copies, [](const auto& entry) { return !std::get<ObjectId>(entry.first).IsAlive(); });
    Platform::Bitmap pixels = texture.PixelsOf(source).Crop(source);
    pixels.Desaturate();
    return copies->try_emplace(key, std::move(pixels)).first->second;
}

Color Desaturated(Color color) {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {grey, grey, grey, color.a};
}

/// The four cuts across one axis of a sliced picture.
std::array<float, 4> Cuts(float start, float length, float before, float after, float scale) {
    // A length of 100 from 0 with borders 10 and 20 at scale 0.5 is cut at 0, 5, 90 and 100.
    return {start, start + before * scale, start + length - after * scale, start + length};
}

} // namespace

void DrawList::Restart(Platform::PixelSize size) {
    // The vector is moved out and back to keep its capacity. The rest of the frame returns to its
    // defaults, so the background and world origin must be set after this.
    std::vector<Platform::Quad> quads = std::move(_frame.quads);
    quads.clear();
    _frame = {.size = size, .quads = std::move(quads)};
}

void DrawList::AddFill(const Rect& target, const Brush& brush) {
    AddQuad(target, brush);
}

void DrawList::AddTexture(const Texture& texture, const Rect& target, const Brush& brush) {
    const Platform::PixelRect whole = Platform::PixelRect::Of(texture.Size());
    if (Platform::Quad* quad = whole.IsEmpty() ? nullptr : AddQuad(target, brush)) {
        quad->source = whole;
        quad->texture = brush.isGreyscale ? &GreyCopy(texture, quad->source) : &texture;
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& target, const Brush& brush) {
    AddSpritePart(sprite, Rect::FromMinMax({}, sprite.Size()), target, brush);
}

void DrawList::AddSpritePart(const Sprite& sprite, const Rect& part, const Rect& target, const Brush& brush) {
    if (part.IsEmpty() || target.IsEmpty())
        return;
    const Affine toTarget = Mapping(part, target);
    // Asks by pixels per sprite unit, on the less stretched axis: a 10 by 10 part over 30 by 20,
    // at 2 pixels per unit, asks for 2 * 2 = 4.
    const Sprite::Version* version =
        sprite.VersionFor(brush.PixelsPerUnit() * std::min(toTarget.xAxis.x, toTarget.yAxis.y));
    // A version may cover only some of the sprite; the quad shrinks to what it has, so the picture
    // is not stretched.
    const Rect shown = version ? part.Intersection(version->area) : Rect();
    if (shown.IsEmpty())
        return;

    // Pixel rows count downwards.
    const Vector2 pixels = version->source.Size().ToVector();
    // The negative height turns y over: with an area from 0 to 10 and 40 pixel rows, y = 0 maps to
    // row 40 and y = 10 to row 0.
    const Affine toPixels = Mapping(version->area, {0, pixels.y, pixels.x, -pixels.y});
    // Rounding to whole pixels can step past the edge, so the result is cut back to the version's
    // own pixels.
    PixelRect source =
        PixelRect::Nearest(toPixels.MapBounds(shown)).Intersection(PixelRect::Of(version->source.Size()));
    const TexturePtr loaded = source.IsEmpty() ? nullptr : version->texture();
    Platform::Quad* quad = loaded ? AddQuad(toTarget.MapBounds(shown), brush) : nullptr;
    if (!quad)
        return;

    const Texture& texture = *loaded;
    // The grey copy is cropped to the version and starts at zero, while the loaded texture needs
    // the version's corner added.
    if (!brush.isGreyscale) {
        source.x += version->source.x;
        source.y += version->source.y;
    }
    quad->texture = brush.isGreyscale ? &GreyCopy(texture, version->source) : &texture;
    quad->source = source;
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& target, const Brush& brush) {
    const Margins& border = sprite.Border();
    // Borders of 40 in a length of 30 give 0.75. The smaller result serves both axes, so corners
    // keep their proportions.
    const auto fit = [](float length, float edges) { return edges > length ? length / edges : 1; };
    const float scale =
        std::min(fit(target.width, border.left + border.right), fit(target.height, border.top + border.bottom));
    const auto fromX = Cuts(0, sprite.Size().x, border.left, border.right, 1);
    const auto fromY = Cuts(0, sprite.Size().y, border.bottom, border.top, 1);
    const auto toX = Cuts(target.x, target.width, border.left, border.right, scale);
    const auto toY = Cuts(target.y, target.height, border.bottom, border.top, scale);
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 3; ++x)
            AddSpritePart(sprite, Rect::FromMinMax({fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}),
                          Rect::FromMinMax({toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}), brush);
}

Platform::Quad* DrawList::AddQuad(const Rect& target, const Brush& brush) {
    Platform::Quad quad;
    // Maps the unit square onto the target with its first row at the top, matching pixel rows that
    // count downwards.
    quad.placement = brush.toWindow * Affine::From({target.x, target.YMax()}, 0, {target.width, -target.height});
    quad.tint = Platform::ToPixel(brush.isGreyscale ? Desaturated(brush.tint) : brush.tint);
    quad.clip = brush.clip;
    // Tested after conversion to a pixel, so a tint whose alpha rounds to zero is left out too.
    // The determinant check drops quads squashed flat and placements with infinite or undefined
    // numbers.
    if (quad.tint >> 24 == 0 || target.IsEmpty() || !std::isnormal(quad.placement.Determinant()) ||
        quad.Bounds().Intersection(quad.clip).IsEmpty())
        return nullptr;
    // The pointer holds only until the next quad is added, since the vector may then move.
    return &_frame.quads.emplace_back(quad);
}

} // namespace Engine
