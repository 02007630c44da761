#pragma once

#include "base/Guid.h"

#include <cstdint>
#include <string>

namespace Platform {

/// What kind of machine it is, for reports. None of it tells one player from another.
struct Hardware {
    struct Graphics {
        int id = 0;
        std::string name;
        std::string vendor;
        std::string version;
        int megabytes = 0;
        int shaderLevel = 0;
        int maxTextureSize = 0;
    };

    std::string platform;
    std::string name;
    std::string model;
    /// "Desktop", "Handheld" or "Console".
    std::string type;
    std::string systemVersion;
    std::string processor;
    int megabytes = 0;
    Graphics graphics;
};

/// Facts about the machine and its user.
class Device {
public:
    virtual ~Device() = default;

    /// The code of the user's language without a region, such as "de"; empty when there is none.
    virtual std::string Language() const = 0;
    /// The code of the user's country, such as "AT"; empty when there is none.
    virtual std::string Country() const = 0;
    virtual Hardware Describe() const = 0;
    /// Unpredictable bits, for seeds and identifiers.
    virtual std::uint64_t Entropy() = 0;

    Guid NewGuid() {
        const std::uint64_t high = Entropy();
        return Guid::FromRandomBits(high, Entropy());
    }
};

} // namespace Platform
