/*
 * Paints shaped lines into a bitmap just large enough for them and a margin. Paint first places
 * every visible glyph in pixels, then stamps the same list several times from back to front:
 * shadow, outline, letters. Each effect is gathered in a layer of its own before it goes onto the
 * picture, while the letters are blended straight in.
 */
#include "engine/text/TextPainter.h"

namespace Engine::TextPainter {
namespace {

using Platform::Bitmap;
using Platform::PixelRect;

struct PlacedGlyph {
    const ShapedText::Glyph* glyph;
    /// In the picture's pixels.
    Vector2 pen;
    Color color;
};

/// Where the effects of neighbouring letters meet, a translucent colour must not get darker.
Platform::Pixel Densest(Platform::Pixel a, Platform::Pixel b) {
    return std::max(a, b);
}

template <auto Blend>
void Stamp(Bitmap& picture, const PlacedGlyph& placed, float size, float outline, Vector2 offset, Color color) {
    const Vector2 pen = placed.pen + offset;
    // The fraction of x goes into the raster and its whole part into the area, while y snaps to
    // whole rows.
    const Font::Coverage& coverage =
        placed.glyph->font->Rasterize(placed.glyph->index, size, outline, pen.x - std::floor(pen.x));
    PixelRect area = coverage.area;
    area.x += Math::FloorToInt(pen.x);
    area.y += Math::RoundToInt(pen.y);

    const Platform::Pixel ink = Platform::ToPixel(color);
    // Only the loop is clipped; coverage is still indexed from area, so with area.x at -2 the
    // first visible pixel reads column 2.
    const PixelRect visible = area.Intersection(picture.Bounds());
    for (int y = visible.y; y < visible.Bottom(); ++y)
        for (int x = visible.x; x < visible.Right(); ++x)
            if (const unsigned value =
                    coverage.values[static_cast<std::size_t>((y - area.y) * area.width + x - area.x)])
                picture.At(x, y) = Blend(Platform::Modulate(ink, value * 0x01010101), picture.At(x, y));
}

} // namespace

Picture Paint(const ShapedText& text, std::span<const ShapedText::Line> lines, const Style& style,
              float pixelsPerUnit) {
    const TextEffects& effects = style.effects;
    const float size = style.size * pixelsPerUnit;
    const float outline = effects.outlineColor.a > 0 ? effects.outlineWidth * pixelsPerUnit : 0;
    // Offsets have y up but the picture has y down: (1, -2) at 2 pixels per unit becomes (2, 4),
    // right and down.
    const Vector2 shadow = effects.shadowOffset * Vector2(pixelsPerUnit, -pixelsPerUnit);
    // Rounded up to a whole number, so the returned int loses nothing. Size 16 with an outline of
    // 1 and no shadow gives 5.8, hence 6.
    const float margin = std::ceil(size * 0.3f + outline + shadow.Length());
    // The maximum of an empty range is undefined, so there must be a line; Wrap returns at least
    // one.
    const float width = std::ranges::max(lines, {}, &ShapedText::Line::width).width;

    std::vector<PlacedGlyph> glyphs;
    float top = 0;
    for (const ShapedText::Line& line : lines) {
        const float baseline = std::round(margin + (top + ShapedText::Baseline) * size);
        float x = (width - line.width) * style.alignment;
        for (const ShapedText::Glyph* glyph : text.InDisplayOrder(line)) {
            if (!glyph->isSpace)
                glyphs.push_back({glyph,
                                  {margin + (x + glyph->offset.x) * size, baseline - glyph->offset.y * size},
                                  glyph->color.value_or(style.color)});
            x += glyph->advance;
        }
        top += ShapedText::LineHeight;
    }

    Bitmap picture({Math::CeilToInt(width * size + 2 * margin), Math::CeilToInt(top * size + 2 * margin)});
    // Effects fade with their letter, so that hidden text leaves no trace.
    const auto paintEffect = [&](Color color, Vector2 offset) {
        // The layer starts afresh for each effect, so overlapping glyphs merge by Densest there
        // and are laid over the picture only once.
        Bitmap layer(picture.Size());
        for (const PlacedGlyph& glyph : glyphs) {
            const Color ink = color.WithAlpha(color.a * glyph.color.a);
            // An outline is a band along the edge, which leaves the inside of a thick letter to be filled.
            Stamp<Densest>(layer, glyph, size, 0, offset, ink);
            if (outline > 0)
                Stamp<Densest>(layer, glyph, size, outline, offset, ink);
        }
        std::ranges::transform(layer.Pixels(), picture.Pixels(), picture.Pixels().begin(), Platform::Over);
    };
    if (effects.shadowColor.a > 0)
        paintEffect(effects.shadowColor, shadow);
    if (outline > 0)
        paintEffect(effects.outlineColor, {});
    for (const PlacedGlyph& glyph : glyphs)
        Stamp<Platform::Over>(picture, glyph, size, 0, {}, glyph.color);
    return {std::move(picture), static_cast<int>(margin)};
}

} // namespace Engine::TextPainter
