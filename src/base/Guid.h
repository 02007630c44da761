#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A 128-bit identifier. All zeros unless made from random bits.
struct Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// Marks the bits as a random (version 4) identifier.
    static constexpr Guid FromRandomBits(std::uint64_t high, std::uint64_t low) {
        return {(high & ~std::uint64_t{0xF000}) | 0x4000, low >> 2 | std::uint64_t{1} << 63};
    }
    /// Reads the form that `ToString` writes, in either case.
    static std::optional<Guid> TryParse(std::string_view text);

    /// As "0f8fad5b-d9cb-469f-a165-70867728950e".
    std::string ToString() const;

    friend auto operator<=>(const Guid&, const Guid&) = default;
};
