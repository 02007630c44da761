#pragma once

#include "base/Delegate.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

/// The program's log. It keeps nothing itself: listeners print, store or report what is written. Any thread may write.
namespace Log {

/// `Exception` is for what nobody handled, and ends the game once reported; a failure that is survived is an `Error`.
enum class Level { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

struct Entry {
    Level level;
    std::string_view text;
};

/// Called on the thread that writes. A listener does not hear what is written while it runs.
using Listener = Delegate<void(const Entry&)>;

void AddListener(Listener listener);
void RemoveListener(const Listener& listener);

std::string_view NameOf(Level level);
void Write(Level level, std::string_view text);

/// Writes at one level: a text as it stands, or a format with its arguments.
struct Writer {
    Level level;

    void operator()(std::string_view text) const { Write(level, text); }
    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        Write(level, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
};

inline constexpr Writer Info{Level::Info};
inline constexpr Writer Warning{Level::Warning};
inline constexpr Writer Error{Level::Error};
inline constexpr Writer Assert{Level::Assert};

/// Logs an exception that nobody handled, with its type and message.
void Exception(std::exception_ptr exception);

/// Calls `function`; an exception that escapes it is logged and goes no further. Tells whether none did.
template <class Function>
bool Guard(Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        Exception(std::current_exception());
        return false;
    }
}

} // namespace Log
