#pragma once

// Colour arithmetic and repeatable noise for pictures that are computed pixel by pixel.

#include "bake/core/Image.h"
#include "base/Color.h"
#include "base/geometry/Vector.h"

namespace Bake::Paint {

/// `std::floor` is a library call on plain x86-64, and a pixel takes dozens.
inline int Floor(float value) {
    const int whole = static_cast<int>(value);
    return whole - (static_cast<float>(whole) > value);
}

inline int Wrap(int value, int period) {
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

/// Rises smoothly from 0 at `from` to 1 at `to`, which may be the lesser.
inline float Ramp(float from, float to, float value) {
    return Math::SmoothStep(0, 1, (value - from) / (to - from));
}

/// 1 within `reach` of zero, and fading out over `softness` around that.
inline float Band(float value, float reach, float softness) {
    return Ramp(reach + softness / 2, reach - softness / 2, std::abs(value));
}

inline Color Mix(Color from, Color to, float amount) {
    return Math::Lerp(from, to, amount);
}

/// Lighter and warmer above 0, darker and cooler below, as sun and shade make a colour.
inline Color Lit(Color color, float light) {
    const Color shift = light > 0 ? Color{1.05f, 1, 0.8f, 0} : Color{1.1f, 1, 0.7f, 0};
    return color * (Color::White + shift * light);
}

inline Pixel ToPixel(Color color) {
    return {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)};
}

/// From 0 to 1, unrelated between neighbouring arguments.
inline float Chance(int x, int y, int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                         static_cast<std::uint32_t>(seed) * 2246822519u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return static_cast<float>((bits ^ bits >> 16) & 0xFFFF) / 0x10000;
}

/// From -1 to 1, varying smoothly over one unit and repeating after `periodX` by `periodY` units, if those are given.
inline float Noise(Vector2 p, int seed, int periodX = 0, int periodY = 0) {
    int x0 = Floor(p.x), y0 = Floor(p.y);
    const float s = Math::SmoothStep(0, 1, p.x - x0), t = Math::SmoothStep(0, 1, p.y - y0);
    int x1 = x0 + 1, y1 = y0 + 1;
    if (periodX > 0) {
        x0 = Wrap(x0, periodX), x1 = Wrap(x1, periodX);
        y0 = Wrap(y0, periodY), y1 = Wrap(y1, periodY);
    }
    const float low = Math::LerpUnclamped(Chance(x0, y0, seed), Chance(x1, y0, seed), s);
    const float high = Math::LerpUnclamped(Chance(x0, y1, seed), Chance(x1, y1, seed), s);
    return Math::LerpUnclamped(low, high, t) * 2 - 1;
}

/// A picture whose every pixel is `colorAt` its centre.
Image Painted(int width, int height, auto&& colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.At(x, y) = ToPixel(colorAt(Vector2(x + 0.5f, y + 0.5f)));
    return image;
}

} // namespace Bake::Paint
