#pragma once

#include "base/geometry/Vector.h"
#include "platform/canvas/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

/// One typeface: turns code points into glyphs, and glyphs into pixels. Lengths are in ems unless they say otherwise.
class Font {
public:
    struct Glyph {
        std::uint32_t index;
        /// The position in the text of the first code point that it stands for.
        std::size_t cluster;
        float advance;
        Vector2 offset;
    };

    /// How much of each pixel a glyph covers. `area` is relative to the pen on the baseline.
    struct Coverage {
        Platform::PixelRect area;
        std::vector<std::uint8_t> values;
    };

    /// The first of the game's faces that has the code point; the main face when none has.
    static Font& For(char32_t codePoint);

    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool Has(char32_t codePoint) const;
    /// Shapes `count` code points from `start`, in view of their neighbours. The glyphs come in reading order.
    std::vector<Glyph> Shape(std::u32string_view text, std::size_t start, std::size_t count, bool isRightToLeft) const;
    /// All in pixels: at that size, grown by `outline` all round, with the pen `shift` to the right of a pixel's edge.
    /// Good until the next call.
    const Coverage& Rasterize(std::uint32_t glyph, float size, float outline, float shift);

private:
    struct Libraries;
    std::unique_ptr<Libraries> _libraries;
};

} // namespace Engine
