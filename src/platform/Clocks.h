#pragma once

#include "base/time/DateTime.h"

namespace Platform {

/// The only source of time, and the device's time zone.
class Clocks : public TimeZone {
public:
    /// Since the program started. It never goes back, whatever is done to the date.
    virtual double RealSeconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// Since the machine started, sleep included.
    virtual TimeSpan Uptime() const = 0;
    /// Differs after every start of the machine; empty when the machine does not tell.
    virtual std::string BootId() const = 0;

    DateTime LocalNow() const { return UtcNow().ToLocal(*this); }
};

} // namespace Platform
