#pragma once

#include "base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Bake {

/// An sRGB colour with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A channel from 0 to 1 as the nearest byte; what lies beyond is clamped.
constexpr std::uint8_t ChannelByte(float channel) {
    return Math::Truncate<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5f);
}

/// A rectangle of whole pixels, given by its top left corner.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Area&) const = default;
};

/// A picture in memory, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// A copy of an area; what lies outside the picture is transparent.
    Image Cropped(Area area) const;
    /// A copy at another size, in which each pixel is the average of the area that it covers.
    Image Resized(int width, int height) const;
    Image Mirrored() const;
    /// Blends another picture over this one, with its top left corner at (x, y).
    void Draw(const Image& image, int x, int y, float opacity = 1);

    bool operator==(const Image&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Bake
