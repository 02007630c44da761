#include "platform/canvas/Raster.h"

#include <pixman.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>

namespace Platform::Raster {
namespace {

struct ImageDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, ImageDeleter>;

/// Pixels that are only read, as a view of them. Pixman takes its views as writable either way.
PixelView Of(const Bitmap& bitmap) {
    return PixelView(const_cast<Bitmap&>(bitmap));
}

/// A view of the pixels, not a copy. Sampling it never reads outside `area`, so atlas neighbours cannot bleed in.
Image View(PixelView pixels, const PixelRect& area) {
    return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, area.width, area.height, &pixels.At(area.x, area.y),
                                          pixels.stride * static_cast<int>(sizeof(Pixel))));
}

/// A view of all the pixels, kept for its next use. Making one is a good part of blending a small area, and a view
/// only describes memory, so one made for other pixels of the same place and shape serves the same.
Image KeptView(PixelView pixels) {
    struct Entry {
        PixelView pixels;
        Image image;
    };
    thread_local std::array<Entry, 256> kept;
    Entry& entry = kept[std::hash<const Pixel*>()(pixels.pixels) / alignof(std::max_align_t) % kept.size()];
    if (!entry.image || entry.pixels != pixels)
        entry = {pixels, View(pixels, pixels.Bounds())};
    // Its own reference, since the next bitmap may take the place.
    return Image(pixman_image_ref(entry.image.get()));
}

Image Solid(Pixel pixel) {
    const auto channel = [&](int shift) { return static_cast<std::uint16_t>((pixel >> shift & 0xFF) * 0x101); };
    const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
    return Image(pixman_image_create_solid_fill(&color));
}

void Composite(pixman_op_t operation, const Image& source, int x, int y, const Image& mask, PixelView target,
               const PixelRect& area) {
    pixman_image_composite32(operation, source.get(), mask.get(), View(target, area).get(), x, y, 0, 0, 0, 0,
                             area.width, area.height);
}

/// `toSource` takes the target's pixels to the image's. Fails for a map beyond pixman's fixed-point range.
bool SampleThrough(const Image& image, const Affine& toSource, Filter filter) {
    const pixman_f_transform exact{{{toSource.xAxis.x, toSource.yAxis.x, toSource.origin.x},
                                    {toSource.xAxis.y, toSource.yAxis.y, toSource.origin.y},
                                    {0, 0, 1}}};
    pixman_transform_t fixed;
    if (!pixman_transform_from_pixman_f_transform(&fixed, &exact))
        return false;
    pixman_image_set_filter(image.get(), filter == Filter::Smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                            nullptr, 0);
    return pixman_image_set_transform(image.get(), &fixed);
}

Bitmap Stretch(const Bitmap& bitmap, const PixelRect& source, PixelSize size, Vector2 direction, Filter filter) {
    const Vector2 from = source.Size().ToVector();
    const Vector2 to = size.ToVector();
    const Vector2 corner(direction.x < 0 ? from.x : 0, direction.y < 0 ? from.y : 0);
    const Image image = View(Of(bitmap), source);
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    Bitmap result(size);
    if (SampleThrough(image, Affine::From(corner, 0, Vector2(from.x / to.x, from.y / to.y) * direction), filter))
        Composite(PIXMAN_OP_SRC, image, 0, 0, nullptr, result, result.Bounds());
    return result;
}

} // namespace

void Fill(PixelView target, const PixelRect& area, Pixel color) {
    Composite(PIXMAN_OP_OVER, Solid(color), 0, 0, nullptr, target, area);
}

void Blend(PixelView target, const PixelRect& area, const Bitmap& source, int x, int y, std::uint8_t alpha,
           bool isOpaque) {
    if (isOpaque && alpha == 0xFF) {
        // A copy, which pixman too would make of no pixel outside either picture. Most blends are small, and then
        // setting pixman to work costs more than the copy.
        const PixelRect inside = area.Intersection(target.Bounds()).Intersection(source.Bounds().Moved({x, y}));
        for (int row = inside.y; row < inside.Bottom() && inside.width > 0; ++row)
            std::memmove(&target.At(inside.x, row), &source.At(inside.x - x, row - y),
                         static_cast<std::size_t>(inside.width) * sizeof(Pixel));
        return;
    }
    const Image mask = alpha == 0xFF ? nullptr : Solid(Pixel{alpha} << 24);
    pixman_image_composite32(PIXMAN_OP_OVER, KeptView(Of(source)).get(), mask.get(), KeptView(target).get(), area.x - x,
                             area.y - y, 0, 0, area.x, area.y, area.width, area.height);
}

void Warp(PixelView target, const PixelRect& area, const Quad& quad, PixelPoint reference) {
    // A plain colour is drawn as a white picture of about its own size, whose sampled edges come out smooth.
    const auto sideOf = [](Vector2 axis) { return std::clamp(Math::CeilToInt(axis.Length()), 1, 512); };
    const Bitmap white =
        quad.texture ? Bitmap() : Bitmap({sideOf(quad.placement.xAxis), sideOf(quad.placement.yAxis)}, 0xFFFFFFFF);
    const PixelRect source = quad.texture ? quad.source : white.Bounds();
    const Image image = View(Of(quad.texture ? quad.texture->PixelsOf(source) : white), source);
    if (quad.placement.IsUpright())
        pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);

    // Fixed point rounds the map differently for each place that it starts from, so it always starts from the
    // reference.
    const Affine toSource = Affine::From({}, 0, source.Size().ToVector()) * quad.PlacementFrom(reference).Inverse();
    if (!SampleThrough(image, toSource, quad.texture ? quad.texture->Filtering() : Filter::Smooth))
        return;
    const int x = area.x - reference.x;
    const int y = area.y - reference.y;

    const bool isFadeOnly = quad.tint == (quad.tint >> 24) * 0x01010101;
    const Image mask = quad.tint == 0xFFFFFFFF ? nullptr : Solid(quad.tint);
    if (isFadeOnly)
        return Composite(PIXMAN_OP_OVER, image, x, y, mask, target, area);

    // Laying over with a mask per channel would also tint what shows through, so the tint is applied on its own first.
    Bitmap tinted(area.Size());
    pixman_image_set_component_alpha(mask.get(), true);
    Composite(PIXMAN_OP_SRC, image, x, y, mask, tinted, tinted.Bounds());
    Blend(target, area, tinted, area.x, area.y, 0xFF, false);
}

Bitmap Resample(const Texture& texture, const PixelRect& source, PixelSize size, bool flipX, bool flipY) {
    const Bitmap* bitmap = &texture.PixelsOf(source);
    if (source.Size() == size && !flipX && !flipY)
        return bitmap->Crop(source);

    // Bilinear sampling sees two pixels each way, so a picture is halved until that is enough.
    Bitmap halved;
    PixelRect area = source;
    const auto halve = [](int from, int to) { return from > 2 * to ? (from + 1) / 2 : from; };
    while (texture.Filtering() == Filter::Smooth && (area.width > 2 * size.width || area.height > 2 * size.height)) {
        halved = Stretch(*bitmap, area, {halve(area.width, size.width), halve(area.height, size.height)}, {1, 1},
                         Filter::Smooth);
        bitmap = &halved;
        area = halved.Bounds();
    }
    return Stretch(*bitmap, area, size, Vector2(flipX ? -1 : 1, flipY ? -1 : 1), texture.Filtering());
}

} // namespace Platform::Raster
