#include "base/text/OutsideText.h"

#include "base/text/Utf8.h"

namespace Text {
namespace {

/// C0 and C1 controls, and the embeddings, overrides and isolates of the bidirectional algorithm.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::string WithoutControls(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty())
        if (const char32_t c = Utf8::Take(text); !IsControl(c))
            Utf8::Append(shown, c);
    return shown;
}

} // namespace Text
