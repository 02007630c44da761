#pragma once

#include <algorithm>
#include <cstddef>

namespace Engine {

/// Asks for the first `size` bytes of `item`, up to four cache lines, ahead of their use. A frame visits thousands of
/// objects and components that each lie apart in memory; asking for the next ones early lets their reads overlap.
inline void Prefetch(const void* item, std::size_t size) {
    constexpr std::size_t Line = 64;
    for (std::size_t offset = 0; offset < std::min<std::size_t>(size, 4 * Line); offset += Line)
        __builtin_prefetch(static_cast<const std::byte*>(item) + offset);
}

} // namespace Engine
