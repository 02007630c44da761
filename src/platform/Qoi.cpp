#include "platform/Qoi.h"

#include <array>

namespace Platform {
namespace {

enum Tag : std::uint8_t { Recent = 0x00, SmallStep = 0x40, LumaStep = 0x80, Run = 0xC0, Rgb = 0xFE, Rgba = 0xFF };

constexpr std::size_t HeaderSize = 14;
constexpr std::string_view Magic = "qoif";

/// As the format keeps them, with straight alpha.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    int Slot() const { return (r * 3 + g * 5 + b * 7 + a * 11) % 64; }
    void Step(int red, int green, int blue) {
        r = static_cast<std::uint8_t>(r + red);
        g = static_cast<std::uint8_t>(g + green);
        b = static_cast<std::uint8_t>(b + blue);
    }
    Pixel Premultiplied() const {
        const Pixel straight = Pixel{a} << 24 | Pixel{r} << 16 | Pixel{g} << 8 | b;
        if (a == 0xFF)
            return straight;
        return a == 0 ? 0 : Modulate(straight, 0xFF000000 | a * 0x010101u);
    }
};

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

} // namespace

std::optional<Bitmap> DecodeQoi(std::string_view bytes, int longestSide) {
    if (bytes.size() < HeaderSize || !bytes.starts_with(Magic))
        return std::nullopt;
    const std::uint32_t width = BigEndian(bytes, 4);
    const std::uint32_t height = BigEndian(bytes, 8);
    const auto longest = static_cast<std::uint32_t>(longestSide);
    if (width == 0 || height == 0 || width > longest || height > longest)
        return std::nullopt;

    Bitmap bitmap({static_cast<int>(width), static_cast<int>(height)});
    const auto* next = reinterpret_cast<const std::uint8_t*>(bytes.data()) + HeaderSize;
    const auto* const end = reinterpret_cast<const std::uint8_t*>(bytes.data()) + bytes.size();
    std::array<Rgba8, 64> recent{};
    for (Rgba8& colour : recent)
        colour.a = 0;
    Rgba8 colour;
    Pixel pixel = colour.Premultiplied();
    const std::span<Pixel> pixels = bitmap.Pixels();
    for (std::size_t at = 0; at < pixels.size();) {
        if (next == end)
            return std::nullopt;
        const std::uint8_t code = *next++;
        const int value = code & 63;
        if (code >= Run && code < Rgb) {
            // A run repeats the pixel before, which is already premultiplied.
            const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(value) + 1, pixels.size() - at);
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(at), count, pixel);
            at += count;
            continue;
        }
        if (code == Rgb || code == Rgba) {
            const std::ptrdiff_t length = code == Rgba ? 4 : 3;
            if (end - next < length)
                return std::nullopt;
            colour.r = next[0];
            colour.g = next[1];
            colour.b = next[2];
            if (code == Rgba)
                colour.a = next[3];
            next += length;
        } else if (code >= LumaStep) {
            if (next == end)
                return std::nullopt;
            const int green = value - 32;
            const int rest = *next++;
            colour.Step(green + (rest >> 4) - 8, green, green + (rest & 15) - 8);
        } else if (code >= SmallStep) {
            colour.Step((value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
        } else {
            colour = recent[static_cast<std::size_t>(value)];
        }
        recent[static_cast<std::size_t>(colour.Slot())] = colour;
        pixel = colour.Premultiplied();
        pixels[at++] = pixel;
    }
    return bitmap;
}

} // namespace Platform
