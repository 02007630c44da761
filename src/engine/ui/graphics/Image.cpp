/*
 * Measures and paints a sprite or a plain fill, whole or in part. Paint finds the target
 * rectangle, then takes one of two ways for a partial fill: straight fills narrow the brush's
 * clip, while a clockwise fill of a sprite draws a copy whose pixels were cut by KeepSector.
 * CutSector keeps the latest copy in _sector, so that repeated paints at the same angle and
 * resolution reuse it.
 */
#include "engine/ui/graphics/Image.h"

namespace Engine::UI {
namespace {

/// Clears what lies more than `degrees` clockwise from straight above `center`, with smooth edges.
void KeepSector(Platform::Bitmap& pixels, Vector2 center, float degrees) {
    // Rows of pixels run downwards, so this points up.
    const Vector2 start(0, -1);
    const Vector2 end = Affine::From({}, degrees, {1, 1}).MapVector(start);
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const Vector2 point = Platform::PixelSize{x, y}.ToVector() + Vector2(0.5f, 0.5f) - center;
            // The cross product with a unit vector is the distance from its line in pixels, so the
            // edge fades over one pixel: a centre 0.25 to the right gets 0.75.
            const float afterStart = Math::Clamp01(Cross(start, point) + 0.5f);
            const float beforeEnd = Math::Clamp01(Cross(point, end) + 0.5f);
            // Up to 180 degrees the sector is where two half planes overlap; beyond that it is
            // their union. At 270, only the upper left quarter is in neither.
            const float coverage = degrees <= 180 ? std::min(afterStart, beforeEnd) : std::max(afterStart, beforeEnd);
            pixels.At(x, y) = Platform::Modulate(pixels.At(x, y), Platform::ToPixel(Color::White.WithAlpha(coverage)));
        }
    }
}

} // namespace

SizeRequest Image::Measure(Axis axis) const {
    const Margins& border = _sprite.Border();
    // A bordered sprite can stretch between its borders, so it asks only for their sum: 8 and 8
    // make 16.
    const Vector2 size =
        border == Margins() ? _sprite.Size() : Vector2(border.left + border.right, border.top + border.bottom);
    return {.min = 0, .preferred = Along(size, axis)};
}

void Image::Paint(DrawList& list, const Brush& parentBrush) {
    // Keeping the aspect takes the sprite's size, which Target divides by.
    if (_fillAmount <= 0 || (_preservesAspect && !_sprite))
        return;
    Brush brush = parentBrush.Tinted(GetColor());
    brush.isGreyscale |= _isGreyscale;
    const Rect target = Target();
    if (_fillAmount < 1 && _fillMethod == FillMethod::Clockwise && _sprite)
        return list.AddSprite(CutSector(brush.PixelsPerUnit() * target.width / _sprite.Size().x), target, brush);
    // The clip hides the rest without squeezing the picture. A clockwise fill without a sprite
    // also comes here, and is filled from the left.
    if (_fillAmount < 1)
        brush.clip =
            brush.clip.Intersection(Platform::PixelRect::Nearest(brush.toWindow.MapBounds(FilledPart(target))));

    if (!_sprite)
        list.AddFill(target, brush);
    else if (_sprite.Border() == Margins())
        list.AddSprite(_sprite, target, brush);
    else
        list.AddSliced(_sprite, target, brush);
}

Rect Image::Target() const {
    const Rect rect = Transform().LocalRect();
    if (!_preservesAspect)
        return rect;
    const Vector2 size = _sprite.Size();
    // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle is scaled by
    // 2, to 200 by 100.
    return Rect::FromCenter(rect.Center(), size * std::min(rect.width / size.x, rect.height / size.y));
}

Rect Image::FilledPart(Rect target) const {
    // Shifting the target by its empty part leaves the filled part as the overlap: 200 wide at
    // 0.25 moves by 150 and keeps 50.
    const Vector2 empty = target.Size() * (1 - _fillAmount);
    switch (_fillMethod) {
    case FillMethod::FromRight: return target.Intersection(target.Moved({empty.x, 0}));
    case FillMethod::FromBottom: return target.Intersection(target.Moved({0, -empty.y}));
    case FillMethod::FromTop: return target.Intersection(target.Moved({0, empty.y}));
    default: return target.Intersection(target.Moved({-empty.x, 0}));
    }
}

const Sprite& Image::CutSector(float pixelsPerUnit) {
    const Sprite::Version* version = _sprite.VersionFor(pixelsPerUnit);
    // Whole degrees, so that tiny changes of the amount do not cause a new cut.
    const int degrees = Math::RoundToInt(_fillAmount * 360);
    if (!version)
        return _sprite;
    if (version == _sector.version && degrees == _sector.degrees)
        return _sector.cut;

    const TexturePtr whole = version->texture();
    // Nothing is stored in this case, so the next paint tries again.
    if (!whole)
        return _sprite;
    Platform::Bitmap pixels = whole->PixelsOf(version->source).Crop(version->source);
    const Vector2 center = _sprite.Size() / 2;
    // From the sprite's units, with y upwards, to the crop's pixels, with y downwards. If the area
    // starts at x 10 in a sprite 100 wide, the centre lies 40 units into the crop.
    KeepSector(pixels, Vector2(center.x - version->area.x, version->area.YMax() - center.y) * version->PixelsPerUnit(),
               static_cast<float>(degrees));
    const auto texture = std::make_shared<const Texture>(std::move(pixels));
    // The texture is asked for again whenever it is drawn, so each call hands out a copy.
    // NOLINTNEXTLINE(performance-no-automatic-move)
    const Sprite::Version cut{[texture] { return texture; }, texture->Pixels().Bounds(), version->area};
    // The copy keeps the sprite's size and the version's area, so it lands exactly where the uncut
    // one would.
    _sector = {_sprite, version, degrees, Sprite({.size = _sprite.Size(), .versions = {cut}})};
    return _sector.cut;
}

} // namespace Engine::UI
