#include "platform/Qoi.h"

#include <algorithm>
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

/// Where decoding stands: past how many bytes, the colour last decoded, the recent ones, and what is left of a run.
struct QoiBands::State {
    std::size_t offset = HeaderSize;
    Rgba8 colour;
    std::array<Rgba8, 64> recent = [] {
        std::array<Rgba8, 64> colours{};
        for (Rgba8& colour : colours)
            colour.a = 0;
        return colours;
    }();
    std::size_t run = 0;
};

namespace {

/// Decodes the next `count` pixels into `out`, or past them when `out` is null, from `bytes` that begin at `base` in
/// the file. False for bytes that end early.
bool DecodeNext(std::string_view bytes, std::size_t base, QoiBands::State& state, Pixel* out, std::size_t count) {
    // Counted within the bytes rather than from a start before them, which would lie outside them.
    const auto* const begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto* next = begin + (state.offset - base);
    const auto* const end = begin + bytes.size();
    Rgba8& colour = state.colour;
    Pixel pixel = colour.Premultiplied();
    for (std::size_t at = 0; at < count;) {
        if (state.run > 0) {
            // A run repeats the pixel before, which is already premultiplied.
            const std::size_t length = std::min(state.run, count - at);
            if (out)
                std::fill_n(out + at, length, pixel);
            at += length;
            state.run -= length;
            continue;
        }
        if (next == end)
            return false;
        const std::uint8_t code = *next++;
        const int value = code & 63;
        if (code >= Run && code < Rgb) {
            state.run = static_cast<std::size_t>(value) + 1;
            continue;
        }
        if (code == Rgb || code == Rgba) {
            const std::ptrdiff_t length = code == Rgba ? 4 : 3;
            if (end - next < length)
                return false;
            colour.r = next[0];
            colour.g = next[1];
            colour.b = next[2];
            if (code == Rgba)
                colour.a = next[3];
            next += length;
        } else if (code >= LumaStep) {
            if (next == end)
                return false;
            const int green = value - 32;
            const int rest = *next++;
            colour.Step(green + (rest >> 4) - 8, green, green + (rest & 15) - 8);
        } else if (code >= SmallStep) {
            colour.Step((value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
        } else {
            colour = state.recent[static_cast<std::size_t>(value)];
        }
        state.recent[static_cast<std::size_t>(colour.Slot())] = colour;
        pixel = colour.Premultiplied();
        if (out)
            out[at] = pixel;
        ++at;
    }
    state.offset = base + static_cast<std::size_t>(next - begin);
    return true;
}

/// Whether the bytes begin as a QOI picture of that size.
bool IsOfSize(std::string_view bytes, PixelSize size) {
    return bytes.size() >= HeaderSize && bytes.starts_with(Magic) &&
           BigEndian(bytes, 4) == static_cast<std::uint32_t>(size.width) &&
           BigEndian(bytes, 8) == static_cast<std::uint32_t>(size.height);
}

/// None for a picture without pixels, however many rows or columns it claims: it has nothing to decode.
std::size_t BandsOf(PixelSize size, int bandRows) {
    return PixelRect::Of(size).IsEmpty() ? 0 : static_cast<std::size_t>((size.height + bandRows - 1) / bandRows);
}

} // namespace

QoiBands::QoiBands(PixelSize size, int bandRows) : _size(size), _bandRows(bandRows), _starts(BandsOf(size, bandRows)) {
    if (!_starts.empty())
        _starts.front() = State();
}

QoiBands::~QoiBands() = default;

bool QoiBands::Decode(const Reader& read, const std::vector<bool>& wanted, Bitmap& pixels) {
    if (pixels.Size() != _size || wanted.size() != _starts.size())
        return false;
    std::size_t first = wanted.size();
    std::size_t last = 0;
    for (std::size_t band = 0; band < wanted.size(); ++band)
        if (wanted[band]) {
            first = std::min(first, band);
            last = band + 1;
        }
    if (first >= last)
        return true;
    // From the nearest band before the first wanted whose start is known, to the start of the band after the last, if
    // that is known too, and otherwise to the end.
    std::size_t band = first;
    while (!_starts[band])
        --band;
    State state = *_starts[band];
    const std::size_t from = band == 0 ? 0 : state.offset;
    const std::size_t to = last < _starts.size() && _starts[last] ? _starts[last]->offset : std::string::npos;
    const std::string bytes = read(from, to == std::string::npos ? to : to - from);
    if (from == 0 && !IsOfSize(bytes, _size))
        return false;
    for (; band < last; ++band) {
        _starts[band] = state;
        const int top = static_cast<int>(band) * _bandRows;
        const int rows = std::min(_bandRows, _size.height - top);
        const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(_size.width);
        if (!DecodeNext(bytes, from, state, wanted[band] ? &pixels.At(0, top) : nullptr, count))
            return false;
    }
    if (band < _starts.size())
        _starts[band] = state;
    return true;
}

} // namespace Platform
