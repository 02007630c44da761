#include "platform/canvas/Bitmap.h"

#include <bit>

namespace Platform {

PixelRect PixelRect::Nearest(const Rect& rect) {
    // Far enough to be off any screen, near enough for the differences to fit.
    static constexpr int Limit = 1 << 24;
    // Halves are common, and the extra bit keeps rounding noise from sending two equal edges different ways.
    const auto snap = [](float edge) {
        const double shifted = edge + 0.51;
        // Beyond the limits, and for NaN, as clamping the floor would give. Within them, truncation gives the floor
        // but for negatives with a fraction, which it takes up by one.
        if (!(shifted > -Limit))
            return shifted == shifted ? -Limit : 0;
        if (shifted >= Limit)
            return Limit;
        const int whole = static_cast<int>(shifted);
        return whole > shifted ? whole - 1 : whole;
    };
    const int left = snap(rect.x);
    const int top = snap(rect.y);
    return {left, top, snap(rect.XMax()) - left, snap(rect.YMax()) - top};
}

Pixel ToPixel(Color color) {
    // Most of what is drawn is not tinted.
    if (color == Color::White)
        return 0xFFFFFFFF;
    const float alpha = Math::Clamp01(color.a);
    return std::rotr((color * alpha).WithAlpha(alpha).ToRgba(), 8);
}

Pixel Modulate(Pixel pixel, Pixel factor) {
    const auto channel = [&](int shift) {
        return ((pixel >> shift & 0xFF) * (factor >> shift & 0xFF) + 127) / 255 << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

Pixel Over(Pixel top, Pixel bottom) {
    return top + Modulate(bottom, (~top >> 24) * 0x01010101);
}

Bitmap Bitmap::Crop(const PixelRect& area) const {
    Bitmap part(area.Size());
    for (int y = 0; y < area.height && area.width > 0; ++y)
        std::copy_n(&At(area.x, area.y + y), area.width, &part.At(0, y));
    return part;
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : _pixels)
        if (const Pixel alpha = pixel >> 24; alpha != 0xFF)
            pixel = alpha == 0 ? 0 : Modulate(pixel, 0xFF000000 | alpha * 0x010101);
}

void Bitmap::Desaturate() {
    for (Pixel& pixel : _pixels) {
        const Pixel grey = (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF)) >> 8;
        pixel = (pixel & 0xFF000000) | grey * 0x010101;
    }
}

} // namespace Platform
