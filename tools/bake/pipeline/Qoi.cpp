/*
 * Writes and reads pictures as QOI, which tells each pixel by what came before it. The encoder
 * tries a run of equal pixels, then a recently seen pixel, then a step from the previous one, and
 * last the full channels. Both directions keep the previous pixel and a table of 64 recent ones,
 * and must start and update them in step, since the bytes only point to them.
 */
#include "bake/pipeline/Qoi.h"

#include <array>

namespace Bake {
namespace {

enum Tag { Recent = 0x00, SmallStep = 0x40, LumaStep = 0x80, Run = 0xC0, Rgb = 0xFE, Rgba = 0xFF };
// Runs of 63 and 64 would give the bytes 0xFE and 0xFF, which are taken by Rgb and Rgba.
constexpr int LongestRun = 62;
constexpr Pixel Start{0, 0, 0, 255};

int Slot(Pixel pixel) {
    return (pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64;
}

// The upper end is left out: a reach of 2 allows -2 to 1, which fits two bits once 2 is added.
bool Within(int value, int reach) {
    return value >= -reach && value < reach;
}

void Put(std::string& bytes, auto... values) {
    (bytes.push_back(static_cast<char>(values)), ...);
}

/// The step from one channel to the next, wrapped into -128 to 127 as the format counts it.
int Step(std::uint8_t from, std::uint8_t to) {
    return static_cast<std::int8_t>(to - from); // NOLINT(bugprone-signed-char-misuse): the wrap is the point.
}

// Only Rgba carries alpha, so a change of alpha rules out the shorter forms. Steps of 1, 0 and -2
// fit SmallStep and give 0x40 | 3 << 4 | 2 << 2 | 0, which is 0x78.
void PutChange(std::string& bytes, Pixel from, Pixel to) {
    const int red = Step(from.r, to.r);
    const int green = Step(from.g, to.g);
    const int blue = Step(from.b, to.b);
    if (to.a != from.a)
        Put(bytes, Rgba, to.r, to.g, to.b, to.a);
    else if (Within(red, 2) && Within(green, 2) && Within(blue, 2))
        Put(bytes, SmallStep | (red + 2) << 4 | (green + 2) << 2 | (blue + 2));
    else if (Within(green, 32) && Within(red - green, 8) && Within(blue - green, 8))
        Put(bytes, LumaStep | (green + 32), (red - green + 8) << 4 | (blue - green + 8));
    else
        Put(bytes, Rgb, to.r, to.g, to.b);
}

// The casts undo the wrap of Step: from 250 to 3 is a step of 9, and 259 is stored as 3.
Pixel Stepped(Pixel pixel, int red, int green, int blue) {
    return {static_cast<std::uint8_t>(pixel.r + red), static_cast<std::uint8_t>(pixel.g + green),
            static_cast<std::uint8_t>(pixel.b + blue), pixel.a};
}

} // namespace

std::string EncodeQoi(const Image& image) {
    std::string bytes = "qoif";
    for (const int size : {image.Width(), image.Height()})
        Put(bytes, size >> 24, size >> 16, size >> 8, size);
    Put(bytes, 4, 0); // RGBA, sRGB

    std::array<Pixel, 64> recent{};
    Pixel previous = Start;
    int run = 0;
    const auto endRun = [&] {
        if (run > 0)
            Put(bytes, Run | (run - 1));
        run = 0;
    };
    for (const Pixel pixel : image.Pixels()) {
        if (pixel == previous) {
            if (++run == LongestRun)
                endRun();
            continue;
        }
        // The pending run stands for pixels before this one, so its byte must come first.
        endRun();
        if (recent[Slot(pixel)] == pixel)
            Put(bytes, Recent | Slot(pixel));
        else
            PutChange(bytes, previous, pixel);
        previous = recent[Slot(pixel)] = pixel;
    }
    endRun();
    // The format's end mark. DecodeQoi stops once the image is full and does not read it.
    Put(bytes, 0, 0, 0, 0, 0, 0, 0, 1);
    return bytes;
}

Image DecodeQoi(std::string_view bytes) {
    std::size_t position = 4;
    // The bounds check of at is what makes short input throw.
    const auto next = [&] { return static_cast<std::uint8_t>(bytes.at(position++)); };
    std::array<int, 2> size{};
    for (int& value : size)
        for (int byte = 0; byte < 4; ++byte)
            value = value << 8 | next();
    position += 2;

    Image image(size[0], size[1]);
    std::array<Pixel, 64> recent{};
    Pixel pixel = Start;
    int run = 0;
    for (Pixel& target : image.Pixels()) {
        if (run > 0) {
            --run;
        } else {
            const int code = next();
            const int value = code & 63;
            // Tested from the highest tag down, since Rgb and Rgba also lie above Run.
            if (code >= Rgb) {
                // Braces evaluate from left to right, so the bytes are read in the order red,
                // green, blue, alpha.
                pixel = {next(), next(), next(), code == Rgba ? next() : pixel.a};
            } else if (code >= Run) {
                // The byte holds the length less one: this turn sets the first pixel, and the
                // following turns count down the rest.
                run = value;
            } else if (code >= LumaStep) {
                const int green = value - 32;
                const int rest = next();
                pixel = Stepped(pixel, green + (rest >> 4) - 8, green, green + (rest & 15) - 8);
            } else if (code >= SmallStep) {
                pixel = Stepped(pixel, (value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
            } else {
                pixel = recent[value];
            }
            recent[Slot(pixel)] = pixel;
        }
        target = pixel;
    }
    return image;
}

} // namespace Bake
