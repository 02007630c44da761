#pragma once

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace Engine {

/// Which way a paragraph runs. `Automatic` goes by its first letter.
enum class TextDirection { Automatic, LeftToRight, RightToLeft };

/// A text turned into glyphs, ready to be broken into lines at any width. Lengths are in ems, so it serves every size.
class ShapedText {
public:
    struct Glyph : Font::Glyph {
        Font* font;
        std::optional<Color> color;
        /// Its depth of nested directions; odd runs right to left.
        int level;
        bool isSpace;
        bool endsLine;
        bool mayStartLine;
    };

    /// A range of glyphs, without the spaces at which it was broken.
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        /// Whether it ends in the middle of a word that was too long for any line.
        bool splitsWord = false;
    };

    static constexpr float LineHeight = 1.25f;
    /// From the top of a line down to its baseline; capitals then stand in the middle.
    static constexpr float Baseline = 0.97f;

    ShapedText() = default;
    ShapedText(const StyledText& text, TextDirection direction);

    /// One line at least. Lines break at spaces, after hyphens, around Chinese characters, and as a last resort
    /// anywhere.
    std::vector<Line> Wrap(float width) const;
    /// The glyphs of a line from left to right.
    std::vector<const Glyph*> InDisplayOrder(const Line& line) const;
    /// How far from the left of a line a caret stands that is before the code point at `index`.
    float CaretOffset(const Line& line, std::size_t index) const;

private:
    Line MakeLine(std::size_t begin, std::size_t end, bool trimSpaces) const;

    std::vector<Glyph> _glyphs;
};

} // namespace Engine
