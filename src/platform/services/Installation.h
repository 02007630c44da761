#pragma once

#include <cstdint>
#include <string>

namespace Platform {

/// What the system and its store know about this copy of the game. Any of it may throw.
class Installation {
public:
    struct Referral {
        /// The link that led to the installation.
        std::string url;
        std::int64_t clickTime = 0;
        std::int64_t installTime = 0;
        bool wasInstantExperience = false;
    };

    virtual ~Installation() = default;

    /// How it was installed, such as "Store", and by which program.
    virtual std::string Mode() = 0;
    virtual std::string Installer() = 0;

    virtual std::string DeviceId() = 0;
    /// Empty, or all zeros, when the player withholds it.
    virtual std::string AdvertisingId() = 0;
    /// Shared by the apps of one maker. It may be empty until some time after `PrepareAppSetId`.
    virtual std::string AppSetId() = 0;
    virtual void PrepareAppSetId() = 0;

    /// Blank until some time after `RequestReferral`.
    virtual Referral KnownReferral() = 0;
    virtual void RequestReferral() = 0;

    /// By its lower-case package name.
    virtual bool HasOtherApp(const std::string& package) = 0;
};

} // namespace Platform
