#pragma once

#include <string>
#include <string_view>

namespace Text {

/// Outside text as the interface may show it: without C0 and C1 controls, nor the marks that embed, override or isolate
/// a direction, which could turn it around on the screen or run it into what follows. Everything else, tags and format
/// characters among it, stays as it was; what is malformed becomes the replacement character.
std::string WithoutControls(std::string_view text);

} // namespace Text
