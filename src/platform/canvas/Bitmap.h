#pragma once

#include "base/Color.h"
#include "base/geometry/Rect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    Vector2 ToVector() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    friend bool operator==(PixelSize, PixelSize) = default;
};

/// A point on whole pixels, or a move by them.
struct PixelPoint {
    int x = 0;
    int y = 0;

    friend PixelPoint operator-(PixelPoint a, PixelPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend PixelPoint operator-(PixelPoint a) { return {-a.x, -a.y}; }
    friend bool operator==(PixelPoint, PixelPoint) = default;
};

/// Whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect Of(PixelSize size) { return {0, 0, size.width, size.height}; }
    /// Each edge goes to the nearest pixel boundary, so rectangles that touch still do.
    static PixelRect Nearest(const Rect& rect);

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    PixelSize Size() const { return {width, height}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{width} * height; }
    PixelRect Intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    }
    PixelRect Moved(PixelPoint by) const { return {x + by.x, y + by.y, width, height}; }
    Rect ToRect() const {
        return Rect::FromMinMax(PixelSize{x, y}.ToVector(), PixelSize{Right(), Bottom()}.ToVector());
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// 0xAARRGGBB, with the colours already multiplied by the alpha.
using Pixel = std::uint32_t;

Pixel ToPixel(Color color);
/// Scales each channel by the same channel of `factor`.
Pixel Modulate(Pixel pixel, Pixel factor);
/// `top` laid over `bottom`.
Pixel Over(Pixel top, Pixel bottom);

/// A picture in memory, top row first.
class Bitmap {
public:
    /// For pixels that are all written before they are read: a large picture then takes memory only as it is written.
    struct Unfilled {};

    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = 0)
        : _size(size), _pixels(static_cast<std::size_t>(PixelRect::Of(size).Area()), fill) {}
    Bitmap(PixelSize size, Unfilled) : _size(size), _pixels(static_cast<std::size_t>(PixelRect::Of(size).Area())) {}

    PixelSize Size() const { return _size; }
    int Width() const { return _size.width; }
    int Height() const { return _size.height; }
    PixelRect Bounds() const { return PixelRect::Of(_size); }

    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y * _size.width + x)]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y * _size.width + x)]; }

    Bitmap Crop(const PixelRect& area) const;
    /// For pixels that came from a file, whose colours are not yet multiplied by their alpha.
    void Premultiply();
    void Desaturate();

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    /// Leaves what it makes as it was allocated, unless given a value.
    template <class T>
    struct Allocator : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = Allocator<U>;
        };
        Allocator() = default;
        template <class U>
        explicit Allocator(const Allocator<U>&) {}
        template <class U>
        void construct(U* place) noexcept {
            ::new (static_cast<void*>(place)) U;
        }
        template <class U, class... Arguments>
        void construct(U* place, Arguments&&... arguments) {
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
        }
    };

    PixelSize _size;
    std::vector<Pixel, Allocator<Pixel>> _pixels;
};

} // namespace Platform
