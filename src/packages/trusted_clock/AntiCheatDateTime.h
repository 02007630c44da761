#pragma once

#include "base/Event.h"
#include "base/time/DateTime.h"

#include <filesystem>

namespace ACDT {

/// How the time was last confirmed, from weakest to strongest.
enum class TimestampSource { Guess = 0, Device = 1, Server = 2 };

/// A clock that changing the device's date does not shift: the last confirmed time, plus the time played since. It
/// starts on first use, and is confirmed again whenever the game regains focus.
namespace AntiCheatDateTime {

inline constexpr int MaxRequestsPerSession = 100;

DateTime UtcNow();
DateTime Now();
DateTime Today();
TimeSpan TimeTillMidnightUtc();
/// Seconds since the clock started, without those in the background.
float CurrentPlayTime();
/// What the device's clock will show at a moment of this one.
DateTime ConvertToSystemDateTime(DateTime dateTime, DateTimeKind kind);

TimestampSource LastConfirmedTimestampSource();
Event<TimestampSource>& LastConfirmedTimestampUpdateEvent();
std::filesystem::path SaveFilePath();

} // namespace AntiCheatDateTime
} // namespace ACDT
