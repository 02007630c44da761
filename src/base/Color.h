#pragma once

#include "base/Math.h"

#include <cstdint>

/// A colour with straight alpha, each channel from 0 to 1; white unless told otherwise, as befits a tint.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color White;
    static const Color Black;
    static const Color Clear;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        return {Channel(rgb >> 16), Channel(rgb >> 8), Channel(rgb), alpha};
    }
    /// From 0xRRGGBBAA.
    static constexpr Color FromRgba(std::uint32_t rgba) { return FromRgb(rgba >> 8, Channel(rgba)); }
    /// As 0xRRGGBBAA.
    constexpr std::uint32_t ToRgba() const { return Byte(r) << 24 | Byte(g) << 16 | Byte(b) << 8 | Byte(a); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }

private:
    static constexpr float Channel(std::uint32_t bits) { return static_cast<float>(bits & 0xFF) / 255; }
    static constexpr std::uint32_t Byte(float channel) {
        return Math::Truncate<std::uint32_t>(Math::Clamp01(channel) * 255 + 0.5f);
    }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
