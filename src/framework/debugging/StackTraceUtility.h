#pragma once

#include "base/Log.h"

#include <source_location>

/// Tells where a call came from.
namespace TALMO::Core::Utilities::StackTraceUtility {

/// Only the innermost call: that is what the compiler can name at no cost, in every build.
inline std::string ExtractStackTrace(std::source_location caller = std::source_location::current()) {
    return fmt::format("at {} in {}:{}", caller.function_name(), caller.file_name(), caller.line());
}

inline bool IsCalledFrom(std::string_view /*name*/, int /*depth*/, bool /*log*/) {
    Log::Warning("IsCalledFrom is not to be used out of the editor. Please remove it from your code.");
    return false;
}

} // namespace TALMO::Core::Utilities::StackTraceUtility
