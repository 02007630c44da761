/*
 * Arithmetic on durations is checked here: a result that does not fit in 64 bits of ticks throws
 * instead of wrapping round.
 */
#include "base/time/TimeSpan.h"

#include "base/Errors.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace {

void RequireFit(bool fits) {
    if (!fits)
        throw OverflowError("TimeSpan overflowed because the duration is too long.");
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Whole milliseconds, so that the rounded value times the ticks cannot overflow.
    const std::int64_t limit = std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond;
    // NaN fails this comparison too, so it throws like a value that is too long.
    RequireFit(std::abs(milliseconds) < static_cast<double>(limit));
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    // A second has ten million ticks, hence seven digits. The parts of a negative span are
    // themselves negative, so the sign is written once and each part without it.
    const std::int64_t fraction = std::abs(_ticks % TicksPerSecond);
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", _ticks < 0 ? "-" : "",
                       Days() ? fmt::format("{}.", std::abs(Days())) : "", std::abs(Hours()), std::abs(Minutes()),
                       std::abs(Seconds()), fraction ? fmt::format(".{:07}", fraction) : "");
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    // The operands are copies, so the sum can be written into a.
    RequireFit(!__builtin_add_overflow(a._ticks, b._ticks, &a._ticks));
    return a;
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    RequireFit(!__builtin_sub_overflow(a._ticks, b._ticks, &a._ticks));
    return a;
}
