/*
 * Converts identifiers to text and back, with parsing relying on formatting to check its input.
 */
#include "base/Guid.h"

#include "base/text/Text.h"

#include <fmt/format.h>

#include <charconv>

std::optional<Guid> Guid::TryParse(std::string_view text) {
    const std::string hex = Text::Replace(text, "-", "");
    if (hex.size() != 32)
        return std::nullopt;
    Guid guid;
    std::from_chars(hex.data(), hex.data() + 16, guid.high, 16);
    std::from_chars(hex.data() + 16, hex.data() + 32, guid.low, 16);
    // Misplaced dashes and non-hex characters get past the steps above; writing the result back
    // and comparing exposes them.
    return Text::EqualsIgnoringCase(guid.ToString(), text) ? std::optional(guid) : std::nullopt;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF, low >> 48,
                       low & 0xFFFF'FFFF'FFFF);
}
