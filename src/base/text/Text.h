#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Helpers for UTF-8 text that do not depend on a culture. Views in results point into the text that was given.
namespace Text {

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// What stands before and after the first separator; the whole text and nothing when there is none.
std::pair<std::string_view, std::string_view> SplitAtFirst(std::string_view text, char separator);
/// Split at "\n", "\r\n" and "\r".
std::vector<std::string_view> Lines(std::string_view text);

template <class Range>
std::string Join(Range&& pieces, std::string_view separator) {
    std::string text;
    std::string_view pending;
    for (const auto& piece : pieces)
        text.append(std::exchange(pending, separator)).append(piece);
    return text;
}

/// Percent-encodes everything but letters, digits and "-._~", for addresses and forms.
std::string EscapeUrl(std::string_view text);

/// How much a log line quotes of a text from outside, in bytes between the quotes.
inline constexpr std::size_t QuotedBytes = 100;

/// Outside text as a log line quotes it, whatever it holds and however long it is: the start of it in double quotes,
/// escaped so that it is well-formed and on one line, and its whole length, as in "ab\ncd" (5 bytes).
std::string Quote(std::string_view text);

} // namespace Text
