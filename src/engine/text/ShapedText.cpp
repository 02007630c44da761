/*
 * Shapes styled text into glyphs, then breaks, orders and measures them. The constructor cuts the
 * text into runs of one font and one bidi level and marks the glyphs that may start a line; Wrap
 * turns those marks into ranges of glyph indices. InDisplayOrder and CaretOffset read such a
 * range, so a Line only makes sense with the ShapedText that made it.
 */
#include "engine/text/ShapedText.h"

#include <fribidi.h>

#include <algorithm>

namespace Engine {
namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u3000';
}

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The refusals come first, so a closing mark stays with the ideograph before it. No break comes
// before a space, only after it, which leaves spaces at the end of the upper line for Wrap to
// trim.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view Opening = U"([“‘（《「『【";
    constexpr std::u32string_view Closing = U")],.!?:;%”’…，。、！？：；）》」』】";
    if (IsSpace(after) || Opening.find(before) != Opening.npos || Closing.find(after) != Closing.npos)
        return false;
    // After a hyphen or a slash, but not within a number such as "-500" or "5/5"; a long path so breaks at its folders.
    const bool isAfterJoiner = (before == U'-' || before == U'/') && (after < U'0' || after > U'9');
    return IsSpace(before) || isAfterJoiner || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<FriBidiLevel> LevelsOf(std::u32string_view text, TextDirection direction) {
    std::vector<FriBidiLevel> levels(text.size());
    for (std::size_t start = 0; start < text.size();) {
        // Without a newline the minimum falls back on the last index. "ab\ncd" yields 0 to 3,
        // newline included, then 3 to 5.
        const std::size_t end = std::min(text.find(U'\n', start), text.size() - 1) + 1;
        const auto* paragraph = reinterpret_cast<const FriBidiChar*>(&text[start]);
        const auto length = static_cast<FriBidiStrIndex>(end - start);
        std::vector<FriBidiCharType> types(end - start);
        std::vector<FriBidiBracketType> brackets(end - start);
        fribidi_get_bidi_types(paragraph, length, types.data());
        fribidi_get_bracket_types(paragraph, length, types.data(), brackets.data());
        // FriBidi writes the direction it settled on back into this, so each paragraph needs a
        // fresh value.
        FriBidiParType base = direction == TextDirection::Automatic     ? FRIBIDI_PAR_ON
                              : direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                        : FRIBIDI_PAR_LTR;
        [[maybe_unused]] const FriBidiLevel deepest =
            fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, &levels[start]);
        start = end;
    }
    return levels;
}

} // namespace

ShapedText::ShapedText(const StyledText& styled, TextDirection direction) {
    const std::u32string_view text = styled.codePoints;
    const std::vector<FriBidiLevel> levels = LevelsOf(text, direction);
    // A run is as much as one font can shape in one direction.
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        Font& font = Font::For(text[start]);
        while (end < text.size() && levels[end] == levels[start] && &Font::For(text[end]) == &font)
            ++end;
        for (Font::Glyph glyph : font.Shape(text, start, end - start, levels[start] % 2 == 1)) {
            const std::size_t at = glyph.cluster;
            // Further glyphs of the same cluster get no break mark, since they were shaped
            // together.
            const bool startsCluster = !_glyphs.empty() && _glyphs.back().cluster != at;
            if (text[at] == U'\n' || text[at] == U'\r')
                glyph.advance = 0;
            _glyphs.push_back({glyph, &font, styled.colors[at], levels[at], IsSpace(text[at]), text[at] == U'\n',
                               startsCluster && MayBreakBetween(text[at - 1], text[at])});
        }
    }
}

std::vector<ShapedText::Line> ShapedText::Wrap(float maxWidth) const {
    // A label that was sized to its text must not wrap over a rounding error.
    constexpr float Slack = 0.01f;
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        if (glyph.mayStartLine)
            lastBreak = i;
        width += glyph.advance;
        if (glyph.endsLine) {
            // The newline belongs to no line. After a final one the last MakeLine adds an empty
            // line, so "a\n" gives two.
            lines.push_back(MakeLine(std::exchange(begin, i + 1), i, true));
            width = 0;
        } else if (width > maxWidth + Slack && i > begin && !glyph.isSpace && glyph.advance > 0) {
            // Spaces may hang over the edge, and a line is never broken before its first glyph. A
            // break at or before begin offers nothing within this line, so the word is cut before
            // the current glyph.
            const bool splitsWord = lastBreak <= begin;
            const std::size_t end = splitsWord ? i : lastBreak;
            lines.emplace_back(MakeLine(std::exchange(begin, end), end, true)).splitsWord = splitsWord;
            // The glyphs after the break move down and are measured again: with a break at 6 and
            // overflow at 9, the new line starts with the widths of 6 to 9.
            width = MakeLine(begin, i + 1, false).width;
        }
    }
    lines.push_back(MakeLine(begin, _glyphs.size(), false));
    return lines;
}

// With levels 0 1 1 2 2 1 0, level 2 swaps glyphs 3 and 4, then level 1 turns round the middle
// five, giving 0 5 3 4 2 1 6. The pointers lead into _glyphs and are valid only while it is
// unchanged.
std::vector<const ShapedText::Glyph*> ShapedText::InDisplayOrder(const Line& line) const {
    std::vector<const Glyph*> glyphs;
    int deepest = 0;
    for (std::size_t i = line.begin; i < line.end; ++i)
        deepest = std::max(deepest, glyphs.emplace_back(&_glyphs[i])->level);

    // From the innermost direction outwards, each stretch at that depth or deeper is turned round.
    for (int level = deepest; level > 0; --level) {
        const auto isWithin = [level](const Glyph* glyph) { return glyph->level >= level; };
        for (auto end = glyphs.begin(); end != glyphs.end();) {
            const auto begin = std::find_if(end, glyphs.end(), isWithin);
            end = std::find_if_not(begin, glyphs.end(), isWithin);
            std::reverse(begin, end);
        }
    }
    return glyphs;
}

float ShapedText::CaretOffset(const Line& line, std::size_t index) const {
    // The caret follows the last glyph before it, on whichever side that glyph ends.
    const bool startsOnTheRight = line.begin < line.end && _glyphs[line.begin].level % 2 == 1;
    float caret = startsOnTheRight ? line.width : 0;
    float x = 0;
    const Glyph* last = nullptr;
    for (const Glyph* glyph : InDisplayOrder(line)) {
        // Addresses within _glyphs follow its order, so the greatest is the latest glyph before
        // the index, wherever it is displayed. Two right-to-left glyphs of one code point each,
        // 0.5 and 0.6 wide, give 0.6 for index 1.
        if (glyph->cluster < index && (!last || glyph > last)) {
            last = glyph;
            caret = glyph->level % 2 == 1 ? x : x + glyph->advance;
        }
        x += glyph->advance;
    }
    return caret;
}

// Trimming moves only the end, so a line of nothing but spaces becomes empty with width 0.
ShapedText::Line ShapedText::MakeLine(std::size_t begin, std::size_t end, bool trimSpaces) const {
    while (trimSpaces && end > begin && _glyphs[end - 1].isSpace)
        --end;
    Line line{begin, end, 0};
    for (std::size_t i = begin; i < end; ++i)
        line.width += _glyphs[i].advance;
    return line;
}

} // namespace Engine
