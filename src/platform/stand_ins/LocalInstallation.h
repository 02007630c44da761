#pragma once

#include "platform/services/Installation.h"
#include "platform/stand_ins/StandIns.h"

namespace Platform {

/// A copy that came from no store. Its identifiers are made up, and say nothing about the machine.
class LocalInstallation : public Installation {
public:
    std::string Mode() override { return "Local"; }
    std::string Installer() override { return {}; }

    std::string DeviceId() override { return KeptIdentifier("installation_deviceID"); }
    std::string AdvertisingId() override { return {}; }
    std::string AppSetId() override { return {}; }
    void PrepareAppSetId() override {}

    Referral KnownReferral() override { return {}; }
    void RequestReferral() override {}

    bool HasOtherApp(const std::string&) override { return false; }
};

} // namespace Platform
