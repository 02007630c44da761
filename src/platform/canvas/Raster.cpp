#include "platform/canvas/Raster.h"

#include <pixman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstring>
#include <functional>
#include <limits>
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

/// Each channel times `factor`, rounded to the nearest, as pixman multiplies them.
Pixel Times(Pixel pixel, std::uint32_t factor) {
    const auto pair = [&](std::uint32_t channels) {
        const std::uint32_t t = channels * factor + 0x00800080;
        return ((t + (t >> 8 & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
    return pair(pixel & 0x00FF00FF) | pair(pixel >> 8 & 0x00FF00FF) << 8;
}

/// The sum of each channel, at most 255 each, as pixman adds them.
Pixel Plus(Pixel a, Pixel b) {
    const auto pair = [](std::uint32_t x, std::uint32_t y) {
        std::uint32_t t = x + y;
        t |= 0x01000100 - (t >> 8 & 0x00FF00FF);
        return t & 0x00FF00FF;
    };
    return pair(a & 0x00FF00FF, b & 0x00FF00FF) | pair(a >> 8 & 0x00FF00FF, b >> 8 & 0x00FF00FF) << 8;
}

/// `top` over `bottom`, as pixman lays it.
Pixel LaidOver(Pixel top, Pixel bottom) {
    return Plus(top, Times(bottom, 0xFF - (top >> 24)));
}

#if defined(__SSE2__)
/// Four pixels at once, with each channel in 16 bits: `a` times `b`, rounded as `Times` rounds.
__m128i TimesWide(__m128i a, __m128i b) {
    const __m128i product = _mm_adds_epu16(_mm_mullo_epi16(a, b), _mm_set1_epi16(0x0080));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(0x0101));
}

/// Each pixel's alpha in all four of its channels.
__m128i AlphaWide(__m128i pixels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

/// `top` over `bottom`, four pixels at once, as `LaidOver` lays one.
__m128i LaidOverWide(__m128i top, __m128i bottom) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi16(0x00FF);
    const __m128i low =
        TimesWide(_mm_unpacklo_epi8(bottom, zero), _mm_xor_si128(AlphaWide(_mm_unpacklo_epi8(top, zero)), opaque));
    const __m128i high =
        TimesWide(_mm_unpackhi_epi8(bottom, zero), _mm_xor_si128(AlphaWide(_mm_unpackhi_epi8(top, zero)), opaque));
    return _mm_adds_epu8(top, _mm_packus_epi16(low, high));
}

/// Each pixel times `alpha`, four at once, as `Times` scales one.
__m128i FadedWide(__m128i pixels, std::uint8_t alpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(alpha);
    return _mm_packus_epi16(TimesWide(_mm_unpacklo_epi8(pixels, zero), factor),
                            TimesWide(_mm_unpackhi_epi8(pixels, zero), factor));
}

/// Up to four pixels of `from` laid over those of `to`, faded by `alpha`.
__m128i BlendWide(__m128i top, __m128i bottom, std::uint8_t alpha) {
    return LaidOverWide(alpha == 0xFF ? top : FadedWide(top, alpha), bottom);
}
#endif

/// Lays the pixels of `from` over those of `to`, faded by `alpha`, skipping those that show nothing.
inline void BlendRun(Pixel* to, const Pixel* from, int count, std::uint8_t alpha) {
    int i = 0;
#if defined(__SSE2__)
    // Four at a time where they are all nothing or all solid, as most are, and blended alike where not; then two and
    // one, since rows are short.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000));
    for (; i + 4 <= count; i += 4) {
        const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(top, zero)) == 0xFFFF)
            continue;
        auto* place = reinterpret_cast<__m128i*>(to + i);
        if (alpha == 0xFF && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(top, alphas), alphas)) == 0xFFFF)
            _mm_storeu_si128(place, top);
        else
            _mm_storeu_si128(place, BlendWide(top, _mm_loadu_si128(place), alpha));
    }
    if (i + 2 <= count) {
        const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + i));
        auto* place = reinterpret_cast<__m128i*>(to + i);
        if ((_mm_movemask_epi8(_mm_cmpeq_epi32(top, zero)) & 0xFF) != 0xFF)
            _mm_storel_epi64(place, BlendWide(top, _mm_loadl_epi64(place), alpha));
        i += 2;
    }
#endif
    for (; i < count; ++i)
        if (const Pixel pixel = from[i]; pixel != 0)
            to[i] = alpha == 0xFF && pixel >= 0xFF000000 ? pixel
                                                         : LaidOver(alpha == 0xFF ? pixel : Times(pixel, alpha), to[i]);
}

} // namespace

std::vector<RowReach> ReachOf(const Bitmap& picture) {
    std::vector<RowReach> rows;
    if (picture.Width() > std::numeric_limits<std::uint16_t>::max())
        return rows;
    rows.resize(static_cast<std::size_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) {
        const Pixel* row = &picture.At(0, y);
        int begin = 0;
        int end = picture.Width();
        while (begin < end && row[begin] == 0)
            ++begin;
        while (end > begin && row[end - 1] == 0)
            --end;
        RowReach& reach = rows[static_cast<std::size_t>(y)];
        reach.begin = static_cast<std::uint16_t>(begin);
        reach.end = static_cast<std::uint16_t>(end);
        reach.solidBegin = reach.solidEnd = reach.begin;
        for (int x = begin; x < end;) {
            int solid = x;
            while (solid < end && row[solid] >= 0xFF000000)
                ++solid;
            if (solid - x > reach.solidEnd - reach.solidBegin) {
                reach.solidBegin = static_cast<std::uint16_t>(x);
                reach.solidEnd = static_cast<std::uint16_t>(solid);
            }
            x = solid + 1;
        }
    }
    return rows;
}

void Blend(PixelView target, const PixelRect& area, const Bitmap& source, std::span<const RowReach> rows, int x, int y,
           std::uint8_t alpha) {
    constexpr int ShortestCopy = 16;
    if (rows.size() != static_cast<std::size_t>(source.Height()))
        return Blend(target, area, source, x, y, alpha, false);
    const PixelRect inside = area.Intersection(target.Bounds()).Intersection(source.Bounds().Moved({x, y}));
    if (inside.IsEmpty())
        return;
    // In the source's columns.
    const int first = inside.x - x;
    const int end = inside.Right() - x;
    for (int row = inside.y; row < inside.Bottom(); ++row) {
        const RowReach* reach = &rows[static_cast<std::size_t>(row - y)];
        Pixel* to = &target.At(inside.x, row);
        const Pixel* from = &source.At(first, row - y);
        const int left = std::max<int>(first, reach->begin);
        const int right = std::min<int>(end, reach->end);
        if (left >= right)
            continue;
        // The solid run is copied where nothing fades it; the parts of the row on either side of it are blended.
        // A short run is not worth the call.
        const bool isSolid =
            alpha == 0xFF &&
            std::min<int>(right, reach->solidEnd) - std::max<int>(left, reach->solidBegin) >= ShortestCopy;
        const int solidLeft = isSolid ? std::max<int>(left, reach->solidBegin) : right;
        const int solidRight = isSolid ? std::min<int>(right, reach->solidEnd) : right;
        if (left < solidLeft)
            BlendRun(to + (left - first), from + (left - first), solidLeft - left, alpha);
        if (solidLeft < solidRight)
            std::copy(from + (solidLeft - first), from + (solidRight - first), to + (solidLeft - first));
        if (solidRight < right)
            BlendRun(to + (solidRight - first), from + (solidRight - first), right - solidRight, alpha);
    }
}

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
