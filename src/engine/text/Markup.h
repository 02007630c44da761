#pragma once

#include "base/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Reads "#RRGGBB" and "#RRGGBBAA".
std::optional<Color> ParseHtmlColor(std::string_view text);

/// A text without its tags, and the colour that they gave each code point.
struct StyledText {
    /// Understands "<color=#RRGGBB[AA]>" and "</color>", which nest. Anything else in angle brackets is plain text.
    static StyledText Parse(std::string_view markup);
    static StyledText Plain(std::string_view text);

    std::u32string codePoints;
    std::vector<std::optional<Color>> colors;
};

} // namespace Engine
