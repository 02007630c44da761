#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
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

/// Of a text's bytes, eight at a time.
inline std::uint64_t OfText(std::string_view text) {
    std::uint64_t hash = Mix(1, text.size());
    const char* bytes = text.data();
    const std::size_t size = text.size();
    std::uint64_t last = 0;
    // The end is read in whole words that may overlap what came before, since the length is in the hash already: a
    // word put together byte by byte in memory would wait for each byte to be stored.
    if (size >= sizeof last) {
        for (std::size_t at = 0; at + sizeof last < size; at += sizeof last) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at, sizeof word);
            hash = Mix(hash, word);
        }
        std::memcpy(&last, bytes + size - sizeof last, sizeof last);
    } else if (size >= sizeof(std::uint32_t)) {
        std::uint32_t first = 0;
        std::uint32_t end = 0;
        std::memcpy(&first, bytes, sizeof first);
        std::memcpy(&end, bytes + size - sizeof end, sizeof end);
        last = std::uint64_t{first} << 32 | end;
    } else if (size > 0) {
        const auto byte = [&](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(bytes[at])}; };
        last = byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1);
    }
    hash = Mix(hash, last);
    // A multiplication carries a difference only upwards: this spreads the last word's over all the bits.
    hash = (hash ^ hash >> 33) * 0xFF51AFD7ED558CCD;
    hash = (hash ^ hash >> 33) * 0xC4CEB9FE1A85EC53;
    return hash ^ hash >> 33;
}

} // namespace Hash
