/*
 * Writes colour tags backwards and turns them forwards again. `ColorBackwards` wraps a text in the
 * reversed pair; `Fix` rewrites one innermost pair and then calls itself on the result, until no
 * complete pair is left. The rewritten tags have their brackets the other way round, so the next
 * search passes over them.
 */
#include "framework/localization/ArabicScript.h"

#include "base/text/Text.h"
#include "base/text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>

namespace KVB::Translation::ArabicScript {
namespace {

constexpr std::string_view Opening = ">/color<";
constexpr std::string_view ClosingStart = ">color=";
constexpr char ClosingEnd = '<';
constexpr std::size_t None = std::string_view::npos;

std::string_view TrimSpaces(std::string_view text) {
    // For a text of spaces alone both searches give `npos`: `min` cuts the first to the whole
    // length, and adding 1 wraps the second to 0.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// The blank that pads a backwards tag is kept only where it is all that parts two words.
std::string_view GapBeside(std::string_view neighbour) {
    // An empty neighbour means that the tag stands at an edge of the text.
    const bool isWord = !neighbour.empty() && (Text::IsAsciiLetter(neighbour[0]) || Text::IsAsciiDigit(neighbour[0]) ||
                                               HasLetters(neighbour));
    return isWord ? " " : "";
}

std::string_view LastCharacter(std::string_view text) {
    // `max` keeps the subtraction from wrapping below zero when the text is empty.
    return text.substr(Utf8::Prefix(text, std::max<std::size_t>(Utf8::Length(text), 1) - 1).size());
}

} // namespace

// "abc" with "#F00" gives ">/color< abc >color=#F00<". `Fix` recognises only codes that begin with
// "#".
std::string ColorBackwards(std::string_view text, std::string_view colorCode) {
    return fmt::format("{} {} {}{}{}", Opening, TrimSpaces(text), ClosingStart, colorCode, ClosingEnd);
}

std::string Fix(std::string_view text) {
    // The first closing tag and the last opening one before it are an innermost pair. They may have been upper-cased.
    const std::string lower = Text::ToLowerAscii(text);
    const std::size_t closing = lower.find(std::string(ClosingStart) + '#');
    const std::size_t opening = lower.rfind(Opening, closing);
    const std::size_t end = lower.find(ClosingEnd, closing);
    if (end == None || opening == None)
        return std::string(text);

    const auto between = [&](std::size_t from, std::size_t to) { return text.substr(from, to - from); };
    const std::string_view before = text.substr(0, opening);
    const std::string_view after = text.substr(end + 1);
    // "a>/color< b >color=#F00<c" becomes "a <color=#F00>b</color> c".
    return Fix(fmt::format("{}{}<color={}>{}</color>{}{}", before, GapBeside(LastCharacter(before)),
                           between(closing + ClosingStart.size(), end),
                           TrimSpaces(between(opening + Opening.size(), closing)), GapBeside(Utf8::Prefix(after, 1)),
                           after));
}

bool HasLetters(std::string_view text) {
    return std::ranges::any_of(Utf8::Decode(text), [](char32_t c) { return c >= U'\u0620' && c <= U'\u06D3'; });
}

} // namespace KVB::Translation::ArabicScript
