#pragma once

#include <cstdint>
#include <string>

namespace OrvaneInstallReferrer {

namespace GooglePlay {

/// Which link led to the installation. Until the store has told, and whenever it fails, the answers are blank.
class IGooglePlayInstallReferrer {
public:
    virtual ~IGooglePlayInstallReferrer() = default;

    virtual std::string ReferrerUrl() = 0;
    virtual std::int64_t ReferrerClickTimeStamp() = 0;
    virtual std::int64_t AppInstallTimeStamp() = 0;
    virtual bool InstantExperienceLaunched() = 0;
    virtual void Initialize() = 0;
};

} // namespace GooglePlay

namespace iOS {

class IIOSInstallReferrer {
public:
    virtual ~IIOSInstallReferrer() = default;

    virtual std::string AttributionToken() = 0;
};

} // namespace iOS

/// The referrer of each store.
namespace InstallReferrers {

GooglePlay::IGooglePlayInstallReferrer& GooglePlayInstallReferrer();
iOS::IIOSInstallReferrer& IOSInstallReferrer();

inline void Initialize() {
    GooglePlayInstallReferrer().Initialize();
}

} // namespace InstallReferrers
} // namespace OrvaneInstallReferrer
