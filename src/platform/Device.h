#pragma once

#include "base/Guid.h"

#include <cstdint>
#include <string>

namespace Platform {

/// Facts about the machine and its user.
class Device {
public:
    virtual ~Device() = default;

    /// The code of the user's language without a region, such as "de"; empty when there is none.
    virtual std::string Language() const = 0;
    /// Unpredictable bits, for seeds and identifiers.
    virtual std::uint64_t Entropy() = 0;

    Guid NewGuid() {
        const std::uint64_t high = Entropy();
        return Guid::FromRandomBits(high, Entropy());
    }
};

} // namespace Platform
