/*
 * Answers questions about time, locale, hardware and randomness from the operating system; elapsed
 * seconds count from the clock reading that PosixClocks takes when constructed.
 */
#pragma once

#include "platform/Clocks.h"
#include "platform/Device.h"

#include <random>

namespace Platform {

/// The system's clocks and time zone.
class PosixClocks final : public Clocks {
public:
    PosixClocks();

    double RealSeconds() const override;
    DateTime UtcNow() const override;
    TimeSpan Uptime() const override;
    std::string BootId() const override;
    TimeSpan OffsetAt(DateTime utc) const override;

private:
    double _start;
};

class PosixDevice final : public Device {
public:
    std::string Language() const override;
    std::string Country() const override;
    Hardware Describe() const override;
    // The first draw is widened before the shift, since shifting a 32-bit value by 32 is
    // undefined.
    std::uint64_t Entropy() override { return std::uint64_t{_entropy()} << 32 | _entropy(); }

private:
    std::random_device _entropy;
};

} // namespace Platform
