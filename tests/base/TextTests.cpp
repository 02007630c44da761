/*
 * Checks the text helpers: number and pattern formatting, parsing, splitting and escaping, the
 * display of outside text, UTF-8, Base64, Guid and enum names. Most tests are tables of input and
 * expected text walked by one loop. Malformed input is as much a subject as valid input: depending
 * on the function it throws, gives nullopt or is replaced by U+FFFD.
 */
#include "base/Enum.h"
#include "base/Errors.h"
#include "base/Guid.h"
#include "base/text/Base64.h"
#include "base/text/Format.h"
#include "base/text/OutsideText.h"
#include "base/text/Utf8.h"

#include <gmock/gmock.h>

namespace {

using namespace ParsingUtils;
using testing::ElementsAre;

TEST(Format, LaysOutNumbers) {
    // Halves go away from zero here, so 2.5 gives 3 where Decimal's own Round gives 2, and
    // -999.995 carries over to -1,000.00. A negative number that rounds to zero loses its sign.
    // The empty format keeps a decimal's scale and gives a double as many digits as it needs to be
    // told from its neighbours.
    const std::tuple<Text::Formattable, const char*, const char*> cases[] = {
        {1234567, "N0", "1,234,567"},
        {-999.995, "N2", "-1,000.00"},
        {2.5_m, "F0", "3"},
        {-0.004, "F2", "0.00"},
        {0.096, "0.#", "0.1"},
        {5.0f, "0.##", "5"},
        {7, "D3", "007"},
        {255, "X4", "00FF"},
        {1234.5, "#,##0.00", "1,234.50"},
        {30000.0_m, "", "30000.0"},
        {0.1f, "", "0.1"},
        {0.1 + 0.2, "", "0.30000000000000004"},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(value.ToString(format), text);
    // The three strings are the decimal separator, the group separator and the minus sign; the
    // last two take several bytes each.
    EXPECT_EQ(Text::ToString(-1234567.5, "N1", {",", "\u202F", "−"}), "−1\u202F234\u202F567,5");
}

TEST(Format, FillsInPatternsAndRefusesMalformedOnes) {
    // Doubled braces stand for literal ones. Widths count characters, not bytes: "né" is three
    // bytes but gets two spaces to reach 4, and a negative width pads on the right.
    EXPECT_EQ(Text::Format("{1} {{{0:D2}}} {1,4}|{2,-5}|", 3, "né", true), "né {03}   né|True |");
    // There is one argument, so {1} points past the end. The huge width has to be refused rather
    // than padded out.
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{-1}", "{0,2000000000}", "{0:Q}"})
        EXPECT_THROW(Text::Format(pattern, 1), FormatError) << pattern;
}

TEST(ParsingUtils, ReadsSignsGroupsAndFractions) {
    EXPECT_EQ(ParseInt(" 1,234 "), 1234);
    EXPECT_EQ(ParseInt("12-"), -12);
    // A fraction of zeros is no loss to an integer, unlike the 12.5 refused further down.
    EXPECT_EQ(ParseInt("+12.00"), 12);
    EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseUInt("-0"), 0u);
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    EXPECT_EQ(ParseDouble("-Infinity"), -INFINITY);
    EXPECT_EQ(ParseDecimal("30,000.0").ToString(), "30000.0");
}

TEST(ParsingUtils, TellsMalformedTextFromANumberOutOfRange) {
    for (const char* text : {"", "-", "1e3", "0x10", ",1", "1.2,3", "-1-", "1 2", "NaN"})
        EXPECT_THROW(ParseInt(text), FormatError) << text;
    // Each message says what is wrong with the text.
    const auto overflowOf = [](auto parse, std::string_view text) {
        // Catches overflow alone, so a FormatError escapes and fails the test instead of passing
        // for another message.
        try {
            parse(text);
        } catch (const OverflowError& error) {
            return std::string(error.what());
        }
        return std::string("no overflow");
    };
    EXPECT_EQ(overflowOf(ParseInt, "12.5"), "The text has a fraction, which a 32-bit integer cannot hold.");
    EXPECT_EQ(overflowOf(ParseLong, "-0.01"), "The text has a fraction, which a 64-bit integer cannot hold.");
    EXPECT_EQ(overflowOf(ParseInt, "2147483648"), "The number is too large or too small for a 32-bit integer.");
    EXPECT_EQ(overflowOf(ParseUInt, "-1"), "The number is too large or too small for a 32-bit unsigned integer.");
    // Forty nines are close to 1e40, beyond the largest float of about 3.4e38.
    EXPECT_EQ(overflowOf(ParseFloat, std::string(40, '9')),
              "The number is too large or too small for a single-precision number.");
    EXPECT_THROW(ParseDecimal(std::string(29, '9')), OverflowError);
    EXPECT_EQ(TryParseInt("12.5"), std::nullopt);
}

TEST(Text, TrimsSplitsAndEscapes) {
    EXPECT_EQ(Text::Trim("\u00A0\t voilà\u3000\r\n"), "voilà");
    EXPECT_THAT(Text::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    // "\r\n" is one break, while a lone "\r" or "\n" is one each, so "\n\n" leaves an empty line
    // between c and d.
    EXPECT_THAT(Text::Lines("a\r\nb\rc\n\nd"), ElementsAre("a", "b", "c", "", "d"));
    // The inserted text is not searched again; otherwise replacing a dot by two dots would never
    // end.
    EXPECT_EQ(Text::Replace("a.b.", ".", ".."), "a..b..");
    EXPECT_EQ(Text::EscapeUrl("a b&é/~"), "a%20b%26%C3%A9%2F~");
}

TEST(Text, QuotesOutsideTextShortOnOneLineAndWellFormed) {
    const std::string megabyte(1 << 20, 'x');
    // The size in brackets is that of the whole text in bytes, before escaping and cutting. In the
    // last row 99 letters and a three-byte character make 102 bytes, and the character would cross
    // the limit of 100.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("" (0 bytes))"},
        {"SUCCESS", R"("SUCCESS" (7 bytes))"},
        {"a=\"1\"\r\nb\\\t\x01\x7f\u0085", R"("a=\"1\"\r\nb\\\t\u0001\u007f\u0085" (14 bytes))"},
        {"\xff\xfe城", R"("��城" (5 bytes))"},
        {megabyte, '"' + std::string(Text::QuotedBytes, 'x') + R"("... (1048576 bytes))"},
        // A character that would not fit whole is left out whole.
        {std::string(Text::QuotedBytes - 1, 'x') + "城",
         '"' + std::string(Text::QuotedBytes - 1, 'x') + R"("... (102 bytes))"},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(Text::Quote(text), quoted);
}

TEST(Text, ShowsOutsideTextWithoutControlsOrTurnsOfDirection) {
    // Only the control characters themselves go: after the escape is removed, "[31m" stays as
    // ordinary text. Malformed bytes turn into U+FFFD instead of vanishing, and the control that
    // follows a cut sequence is still recognised and dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"K7Q2", "K7Q2"},
        // C0, with the line breaks and tabs among them, and DEL.
        {std::string("A\0B", 3) + "\a\x1b[31mC\r\n\tD\x1f\x7f", "AB[31mCD"},
        // C1, which in UTF-8 are two bytes each.
        {"a\u0080b\u0085c\u009bd\u009f", "abcd"},
        // Embeddings and overrides, then isolates.
        {"\u202A1\u202B2\u202C3\u202D4\u202E5", "12345"},
        {"\u20666\u20677\u20688\u20699", "6789"},
        // Next to them: no-break space, the direction marks, zero-width joiners, a byte-order mark, and the characters
        // just past each range.
        {"\u00A0\u200E\u200F\u061C\u200B\u200D\uFEFF\u2029\u202F\u206A",
         "\u00A0\u200E\u200F\u061C\u200B\u200D\uFEFF\u2029\u202F\u206A"},
        // Tags and patterns are no business of this.
        {"<color=#FF0000>{0}</color> & 城 مرحبا", "<color=#FF0000>{0}</color> & 城 مرحبا"},
        {"\xff\xfe\u202E城", "\uFFFD\uFFFD城"},
        // Bytes of the C1 range that stand alone, an escape written too long, and one cut short before a control.
        {"a\x85"
         "b\x9b",
         "a\uFFFDb\uFFFD"},
        {"\xc0\x9b[2J\xe2\x80\x1b", "\uFFFD[2J\uFFFD"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Text::WithoutControls(text), shown) << Text::Quote(text);
}

TEST(Utf8, ReplacesWhatIsMalformedAndKeepsTheRest) {
    EXPECT_EQ(Utf8::Decode("aé城🏝"), U"aé城🏝");
    EXPECT_EQ(Utf8::Encode(U"aé城🏝"), "aé城🏝");
    // The length counts characters: the two kept here take five bytes.
    EXPECT_EQ(Utf8::Prefix("é城x", 2), "é城");
    // A stray continuation, a cut sequence, an overlong form, a surrogate, and a code point beyond the last.
    for (const std::string bad : {"\x80", "\xE5\x9F", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        const std::string repaired = Utf8::Repair("<" + bad + ">");
        // Something must mark the place of the bad bytes; how many replacement characters that
        // takes is left open.
        EXPECT_GT(repaired.size(), 2u);
        EXPECT_EQ(Text::Replace(repaired, "\uFFFD", ""), "<>");
    }
}

TEST(Base64, PadsAndRefusesWhatDoesNotBelong) {
    // The last pair reaches both symbols of the alphabet: the bits of FB FF BF split into 62, 63,
    // 62, 63, which are + / + /.
    for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xBF", "+/+/"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode(" Zm\r\n8= "), "fo");
    // Refused are missing or excess padding, text after the padding, and the URL-safe alphabet
    // with - and _.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm-_"})
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
}

TEST(Guid, ReadsWhatItWrites) {
    const Guid guid = Guid::FromRandomBits(~0ull, 0);
    // The version and variant bits override the random ones: an f becomes the 4 of version 4, and
    // a 0 becomes the 8 that marks the variant.
    EXPECT_EQ(guid.ToString(), "ffffffff-ffff-4fff-8000-000000000000");
    EXPECT_EQ(Guid::TryParse("FFFFFFFF-FFFF-4FFF-8000-000000000000"), guid);
    EXPECT_EQ(Guid::TryParse("ffffffff-ffff-4fff-8000-00000000000g"), std::nullopt);
}

// Has a negative member, gaps and a distant value, so that a lookup cannot rely on members being
// consecutive.
enum class Ground { None = -1, Sand = 1, Rock = 2, Snow = 128 };

TEST(Enum, KnowsMembersByName) {
    static_assert(Enum::NameOf(Ground::None) == "None" && Enum::NameOf(Ground::Snow) == "Snow");
    static_assert(!Enum::IsDefined(Ground{0}) && !Enum::IsDefined(Ground{1000}));
    EXPECT_EQ(Enum::TryParse<Ground>(" ROCK "), Ground::Rock);
    // Names in a list are combined bit by bit: 1 | 2 is 3. The result need not be a member, and
    // neither need a plain number such as 7.
    EXPECT_EQ(Enum::TryParse<Ground>("sand, rock"), Ground{3});
    EXPECT_EQ(Enum::TryParse<Ground>("7"), Ground{7});
    EXPECT_EQ(Enum::TryParse<Ground>("Sand,"), std::nullopt);
}

} // namespace
