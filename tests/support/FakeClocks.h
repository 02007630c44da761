#pragma once

#include "platform/Clocks.h"

#include <cmath>

namespace Support {

/// Time that passes only when it is told to.
class FakeClocks final : public Platform::Clocks {
public:
    /// The machine has been up for years, so a run that starts later finds that as much uptime has passed.
    explicit FakeClocks(DateTime now) : utcNow(now.WithKind(DateTimeKind::Utc)), uptime(now - DateTime(2000, 1, 1)) {}

    double RealSeconds() const override { return _elapsed.TotalSeconds(); }
    DateTime UtcNow() const override { return utcNow; }
    TimeSpan Uptime() const override { return uptime; }
    std::string BootId() const override { return bootId; }
    TimeSpan OffsetAt(DateTime) const override { return zoneOffset; }

    /// Lets time pass. Setting `utcNow` instead is the player changing the date.
    void Advance(double seconds) {
        const TimeSpan span(std::llround(seconds * TimeSpan::TicksPerSecond));
        _elapsed += span;
        utcNow += span;
        uptime += span;
    }

    DateTime utcNow;
    TimeSpan zoneOffset;
    TimeSpan uptime;
    std::string bootId = "first boot";

private:
    TimeSpan _elapsed;
};

} // namespace Support
