/*
 * Decoding and encoding go one code point at a time: Take shortens a view from the front, and
 * Append lengthens a string at its end. The other functions are built on these two, so repaired
 * text, lengths and prefixes agree on where a code point ends. Malformed input turns into
 * Replacement and the work goes on.
 */
#include "base/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Utf8 {
namespace {

/// The least code point that needs as many bytes as the index.
constexpr std::array<char32_t, 5> LeastOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

} // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The ones at the top of the lead byte give the length of the sequence: 0xE2 is 11100010, so
    // three bytes. A single one marks a continuation byte, which cannot lead.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t codePoint = lead & 0x7Fu >> length;
    for (std::size_t i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, since it may begin the next code
        // point: E2 41 gives Replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        codePoint = codePoint << 6 | (text.front() & 0x3Fu);
        text.remove_prefix(1);
    }
    // Overlong forms fail here: C0 80 decodes to 0, which is below the 0x80 where two bytes begin.
    return codePoint >= LeastOfLength[length] && IsScalar(codePoint) ? codePoint : Replacement;
}

void Append(std::string& text, char32_t codePoint) {
    if (!IsScalar(codePoint))
        codePoint = Replacement;
    int trailing = (codePoint >= LeastOfLength[2]) + (codePoint >= LeastOfLength[3]) + (codePoint >= LeastOfLength[4]);
    // The cast below keeps the low byte: two trailing bytes give 0xFF80 >> 2 = 0x3FE0, and so the
    // marker 0xE0.
    const unsigned marker = trailing == 0 ? 0 : 0xFF80u >> trailing;
    text += static_cast<char>(marker | codePoint >> 6 * trailing);
    while (trailing-- > 0)
        text += static_cast<char>(0x80 | (codePoint >> 6 * trailing & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty())
        codePoints += Take(text);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints)
        Append(text, codePoint);
    return text;
}

std::string Repair(std::string_view text) {
    const bool isAscii = std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
    return isAscii ? std::string(text) : Encode(Decode(text));
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); Take(text))
        ++length;
    return length;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        Take(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace Utf8
