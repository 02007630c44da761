#pragma once

#include "platform/Clocks.h"

#include <cmath>

namespace Support {

/// Time that passes only when it is told to.
class FakeClocks final : public Platform::Clocks {
public:
    explicit FakeClocks(DateTime now) : utcNow(now.WithKind(DateTimeKind::Utc)) {}

    double RealSeconds() const override { return _elapsed.TotalSeconds(); }
    DateTime UtcNow() const override { return utcNow; }
    TimeSpan OffsetAt(DateTime) const override { return zoneOffset; }

    /// Lets time pass. Setting `utcNow` instead is the player changing the date.
    void Advance(double seconds) {
        const TimeSpan span(std::llround(seconds * TimeSpan::TicksPerSecond));
        _elapsed += span;
        utcNow += span;
    }

    DateTime utcNow;
    TimeSpan zoneOffset;

private:
    TimeSpan _elapsed;
};

} // namespace Support
