#pragma once

#include "packages/ferrow_analytics/UserProperties.h"

namespace FerrowAnalyticsPackage {

/// Sets the properties that the library keeps by itself: the installation, the device, consent and attribution.
class SpecialUserProperties {
public:
    static constexpr bool IsDevelop = false;

    SpecialUserProperties(Internal::UserProperties& properties, const std::string& installId);

    void SetDefaultUserProperties();
    void SetConsentUserProperty(bool hasConsent);
    void SetAdjustCampaignUserProperties(const Adjust::FerrowAdjustData& adjustData);

private:
    void Set(FerrowUserPropertyType type, const Save::Dictionary& values);

    Internal::UserProperties& _properties;
};

} // namespace FerrowAnalyticsPackage
