#pragma once

#include "base/Log.h"

namespace DebugTools {

/// A library's logger, which puts the library's name before every line. Any thread may use it.
class DebugUtility {
public:
    /// The name must outlive it, as a literal does.
    constexpr explicit DebugUtility(std::string_view packageName) : _packageName(packageName) {}

    /// Drops plain messages and assertions, and writes an exception as an error.
    void Log(std::string_view message, ::Log::Level logType) const {
        if (logType == ::Log::Level::Warning)
            LogWarning(message);
        else if (logType != ::Log::Level::Info && logType != ::Log::Level::Assert)
            LogError(message);
    }

    void Log(std::string_view message) const { Write(::Log::Info, message); }
    void LogWarning(std::string_view message) const { Write(::Log::Warning, message); }
    void LogError(std::string_view message) const { Write(::Log::Error, message); }

    /// How the library's lines about one of its requests begin, for the request to name its sender.
    std::string Sender(std::string_view request) const { return fmt::format("[{}] {}", _packageName, request); }

private:
    void Write(::Log::Writer write, std::string_view message) const { write("[{}] {}", _packageName, message); }

    std::string_view _packageName;
};

} // namespace DebugTools
