#pragma once

#include "base/Errors.h"
#include "base/Log.h"

/// A soft assertion: it logs, and the caller carries on.
namespace EngineAssert {

class AssertFailedException : public Error {
public:
    explicit AssertFailedException(const std::string& message = "An assertion failed.") : Error(message) {}
};

inline void Assert(bool condition, std::string_view message) {
    if (!condition)
        Log::Error(message);
}

} // namespace EngineAssert
