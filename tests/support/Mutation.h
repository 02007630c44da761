#pragma once

#include "engine/Random.h"

#include <string>

namespace Support {

/// Valid input with a few things wrong in it, for seeing that a reader gives a value or a clean error and nothing else.
inline std::string Mutate(std::string bytes, Engine::RandomSource& random) {
    const auto below = [&](std::size_t limit) { return random.NextBits() % limit; };
    for (int edits = random.Range(1, 5); edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = below(bytes.size());
        switch (random.Range(0, 6)) {
        case 0: bytes[at] = static_cast<char>(random.NextBits()); break;
        case 1: bytes[at] = bytes[below(bytes.size())]; break;
        case 2: bytes.erase(at, 1 + below(8)); break;
        case 3: bytes.insert(at, bytes.substr(below(bytes.size()), 1 + below(32))); break;
        case 4: bytes.insert(at, 1 + below(300), bytes[at]); break;
        default: bytes.resize(at); break;
        }
    }
    return bytes;
}

/// What a broken server might send: any bytes at all.
inline std::string RandomBytes(std::size_t count, Engine::RandomSource& random) {
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random.NextBits());
    return bytes;
}

} // namespace Support
