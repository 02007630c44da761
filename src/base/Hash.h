#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

/// Quick hashes of plain values, for tables and change detection. They are never stored.
namespace Hash {

/// Order matters.
constexpr std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15;
    return hash ^ hash >> 29;
}

/// Of the values' bytes, so none of them may have padding.
template <class... Values>
requires(std::is_trivially_copyable_v<Values>&&...) std::uint64_t Of(const Values&... values) {
    std::uint64_t hash = 1;
    const auto add = [&]<class T>(const T& value) {
        for (std::size_t offset = 0; offset < sizeof(T); offset += sizeof hash) {
            std::uint64_t word = 0;
            std::memcpy(&word, reinterpret_cast<const char*>(&value) + offset,
                        std::min(sizeof word, sizeof(T) - offset));
            hash = Mix(hash, word);
        }
    };
    (add(values), ...);
    return hash;
}

} // namespace Hash
