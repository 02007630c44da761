/*
 * Turns markup into code points and a parallel array of colours. Parse eats its view from the
 * front: tags push and pop a stack of open colours, and anything else becomes text in the colour
 * on top. Both arrays end up equally long, which ShapedText needs to look up colours by code
 * point.
 */
#include "engine/text/Markup.h"

#include "base/text/Utf8.h"

#include <charconv>

namespace Engine {
namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

/// Takes an opening tag off the front of the text, if there is one.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
    const std::size_t end = text.starts_with(OpeningTag) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::optional<Color> color = ParseHtmlColor(text.substr(OpeningTag.size(), end - OpeningTag.size()));
    // A bad colour leaves the view untouched, so Parse takes the tag's characters as plain text.
    if (color)
        text.remove_prefix(end + 1);
    return color;
}

} // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so "#12G456" is refused here.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    return text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgba(bits);
}

StyledText StyledText::Parse(std::string_view markup) {
    StyledText text;
    // The bottom entry means no colour and is never popped, so a stray closing tag stays text.
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!markup.empty()) {
        if (const std::optional<Color> color = TakeOpeningTag(markup)) {
            open.push_back(color);
        } else if (open.size() > 1 && markup.starts_with(ClosingTag)) {
            open.pop_back();
            markup.remove_prefix(ClosingTag.size());
        } else {
            text.codePoints += Utf8::Take(markup);
            text.colors.push_back(open.back());
        }
    }
    return text;
}

StyledText StyledText::Plain(std::string_view text) {
    StyledText plain{Utf8::Decode(text)};
    plain.colors.resize(plain.codePoints.size());
    return plain;
}

} // namespace Engine
