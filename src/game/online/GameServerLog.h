#pragma once

#include "base/Log.h"

/// The lines about one request to the game server, which name the server and the request before what went wrong, as
/// in "[Game server] userprops.php: Server error: HTTP 500". A reply that a line quotes goes through `Text::Quote`.
struct GameServerLog {
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Log::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Log::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// How the lines begin, for a request to name its sender.
    std::string Sender() const { return fmt::format("[Game server] {}", request); }

    /// The page, or the action of the api page.
    std::string_view request;

private:
    void Write(Log::Writer write, std::string_view message) const { write("{}: {}", Sender(), message); }
};
