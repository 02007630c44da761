/*
 * Checks the way from a string to placed glyphs: markup is parsed into code points with colours,
 * the result is shaped, wrapped to a width and read back in display order. Most expectations are
 * strings, since LinesOf turns the glyphs of each wrapped line back into text. Widths are measured
 * with WidthOf from sample text rather than written as numbers, so that they follow the font.
 */
#include "base/text/Utf8.h"
#include "engine/text/ShapedText.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using TextTest = Support::EngineTest;

constexpr float Wide = 1000;

ShapedText Shape(std::string_view text, TextDirection direction = TextDirection::Automatic) {
    return {StyledText::Plain(text), direction};
}

// Reads the first line only, so the text must hold no line break and be narrower than Wide.
float WidthOf(std::string_view text) {
    return Shape(text).Wrap(Wide).front().width;
}

/// The code points of each line from left to right.
std::vector<std::string> LinesOf(std::string_view text, float width,
                                 TextDirection direction = TextDirection::Automatic) {
    const std::u32string codePoints = Utf8::Decode(text);
    const ShapedText shaped = Shape(text, direction);
    std::vector<std::string> lines;
    for (const ShapedText::Line& line : shaped.Wrap(width)) {
        std::u32string shown;
        // Neighbouring glyphs may share a cluster, which is an index into codePoints. Its code
        // point is added once, at the first of them.
        std::optional<std::size_t> last;
        for (const ShapedText::Glyph* glyph : shaped.InDisplayOrder(line))
            if (std::exchange(last, glyph->cluster) != glyph->cluster)
                shown += codePoints[glyph->cluster];
        lines.push_back(Utf8::Encode(shown));
    }
    return lines;
}

// Gives the order from left to right in which a right-to-left word is expected in the result of
// LinesOf.
std::string Backwards(std::string_view text) {
    std::u32string codePoints = Utf8::Decode(text);
    std::ranges::reverse(codePoints);
    return Utf8::Encode(codePoints);
}

TEST(Markup, ColourTagsNestAndWhatIsNoTagStaysText) {
    const StyledText text = StyledText::Parse("a<color=#FF0000>b<color=#00000000>c</color>d</color></color><color=x>");
    EXPECT_EQ(Utf8::Encode(text.codePoints), "abcd</color><color=x>");
    const Color red = Color::FromRgb(0xFF0000);
    // The a has no colour, b is red, c is clear, and d is red again once the inner tag has closed.
    // The fifth code point is the < of the surplus closing tag, which is plain text.
    EXPECT_THAT(std::span(text.colors).first(5), ElementsAre(std::nullopt, red, Color::Clear, red, std::nullopt));

    // The last one has six characters after the #, so checking the length alone would let it
    // through.
    for (const char* bad : {"", "#", "#12345", "#12345G", "FF0000", "#-12345"})
        EXPECT_FALSE(ParseHtmlColor(bad)) << bad;
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    EXPECT_THAT(LinesOf("", Wide), ElementsAre(""));
    EXPECT_THAT(LinesOf("one\n\ntwo", Wide), ElementsAre("one", "", "two"));
    EXPECT_THAT(LinesOf("sunny little town", WidthOf("sunny little")), ElementsAre("sunny little", "town"));
    EXPECT_THAT(LinesOf("Stadt-Zentrum", WidthOf("Zentrum")), ElementsAre("Stadt-", "Zentrum"));
    EXPECT_THAT(LinesOf("cost -500", WidthOf("cost -5")), ElementsAre("cost", "-500"));
    // The width has room for two more letters after the slash, yet the line goes back to the last
    // place where a break is allowed.
    EXPECT_THAT(LinesOf("/home/you/Game/Data2", WidthOf("/home/you/Ga")), ElementsAre("/home/you/", "Game/Data2"));
    EXPECT_THAT(LinesOf("cranes 5/5", WidthOf("cranes 5/")), ElementsAre("cranes", "5/5"));
    // Chinese breaks between any two characters, but no line begins with a comma.
    EXPECT_THAT(LinesOf("建造城市，欢迎", 4), ElementsAre("建造城", "市，欢迎"));
}

TEST_F(TextTest, AWordThatFitsNoLineIsSplitAndSaysSo) {
    EXPECT_THAT(LinesOf("a mmmm", WidthOf("mm")), ElementsAre("a", "mm", "mm"));
    const auto lines = Shape("a mmmm").Wrap(WidthOf("mm"));
    EXPECT_FALSE(lines[0].splitsWord);
    // The flag is on the line that ends inside the word, not on the one that ends before it.
    EXPECT_TRUE(lines[1].splitsWord);
    // Each line takes at least one character even without any room, or wrapping would never come
    // to an end.
    EXPECT_THAT(LinesOf("ab", 0), ElementsAre("a", "b"));
}

TEST_F(TextTest, ArabicRunsRightToLeftAroundItsNumbersAndWrapsInReadingOrder) {
    EXPECT_THAT(LinesOf("مدينة 120 ذهب", Wide), ElementsAre(Backwards("ذهب") + " 120 " + Backwards("مدينة")));
    EXPECT_THAT(LinesOf("مدينة ذهب", WidthOf("مدينة")), ElementsAre(Backwards("مدينة"), Backwards("ذهب")));
    // Marks keep a path from left to right, its slashes in place, on however many lines it takes.
    constexpr std::string_view Mark = "\u200E";
    const std::string path = fmt::format("ملف:\n{0}/home/you/Game/Data2{0}", Mark);
    EXPECT_THAT(
        LinesOf(path, WidthOf("/home/you/Ga"), TextDirection::RightToLeft),
        ElementsAre(":" + Backwards("ملف"), fmt::format("{}/home/you/", Mark), fmt::format("Game/Data2{}", Mark)));
}

TEST_F(TextTest, ArabicLettersJoinEvenAcrossAChangeOfColour) {
    const auto glyphsOf = [](std::string_view markup) {
        const ShapedText text(StyledText::Parse(markup), TextDirection::Automatic);
        std::vector<std::uint32_t> indices;
        for (const ShapedText::Glyph* glyph : text.InDisplayOrder(text.Wrap(Wide).front()))
            indices.push_back(glyph->index);
        return indices;
    };
    // A lone letter has its isolated form, so none of three joined letters may have that glyph.
    EXPECT_THAT(glyphsOf("ممم"), testing::Each(testing::Ne(glyphsOf("م").front())));
    EXPECT_EQ(glyphsOf("م<color=#FF0000>مم</color>"), glyphsOf("ممم"));
}

TEST_F(TextTest, EveryShippedScriptHasItsGlyphs) {
    // Glyph 0 is what a font gives for a character that it lacks.
    for (const char32_t codePoint : std::u32string_view(U"aßñ¿€×…’\u00A0\u202Fم؟٪٣城，！"))
        EXPECT_THAT(Font::For(codePoint).Shape({&codePoint, 1}, 0, 1, false),
                    testing::Each(testing::Field(&Font::Glyph::index, testing::Ne(0u))))
            << std::hex << static_cast<unsigned>(codePoint);
}

} // namespace
