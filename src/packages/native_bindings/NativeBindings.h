#pragma once

#include <string>
#include <vector>

namespace OrvaneNativeBindings {

enum class DeviceFormFactor { Desktop = 0, Tablet = 1, Phone = 2, MacOSDesktop = 3 };

/// What only the operating system knows, or can do.
class INativeBindings {
public:
    virtual ~INativeBindings() = default;

    /// Each as "de-AT".
    virtual const std::vector<std::string>& PreferredLanguages() = 0;
    /// Pixels per inch, over 160.
    virtual float Density() = 0;
    virtual const std::string& CountryCode() = 0;
    virtual const std::string& DeviceUUID() = 0;
    /// These three never fail, are never empty, and stay the same for the installation.
    virtual std::string UniqueID() = 0;
    virtual std::string AdvertisingID() = 0;
    virtual std::string VendorID() = 0;
    virtual std::string Referrer() = 0;
    virtual std::string AttributionToken() = 0;
    virtual std::string DeviceOSVersion() = 0;
    virtual OrvaneNativeBindings::DeviceFormFactor DeviceFormFactor() = 0;

    virtual void Initialize() = 0;
    virtual void ShowSpinner() = 0;
    virtual void HideSpinner() = 0;
    virtual void RateThisApp(std::string_view appId) = 0;
    virtual void OpenSubscriptions() = 0;
    virtual void OpenSubscription(std::string_view appId, std::string_view iapId) = 0;
};

namespace NativeBindings {

INativeBindings& Instance();

} // namespace NativeBindings
} // namespace OrvaneNativeBindings
