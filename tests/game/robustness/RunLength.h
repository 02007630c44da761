#pragma once

#include <cstdlib>

/// How much a robustness test does: a short run by default, and the long one when the environment asks for it (see
/// docs/performance.md).
inline int RunLength(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : otherwise;
}
