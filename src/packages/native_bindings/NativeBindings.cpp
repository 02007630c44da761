/*
 * Answers questions about the device and the installation, and passes a few requests on to the
 * platform, through one shared object. Languages, density, country and device id are kept in its
 * fields after the first useful answer. The unique, advertising and vendor identifiers live in the
 * preferences instead, so they outlast the run. Store pages open only if the settings hold an
 * address for them.
 */
#include "packages/native_bindings/NativeBindings.h"

#include "base/Log.h"
#include "base/text/Text.h"
#include "engine/Screen.h"
#include "packages/install_referrer/InstallReferrers.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "platform/services/Installation.h"
#include "platform/services/Spinner.h"

namespace OrvaneNativeBindings {
namespace {

using Platform::Device;
using Platform::Get;
using Platform::Installation;

// The density at which the factor is 1; a screen of 480 dots per inch gives 3.
constexpr float BaselineDpi = 160;
// Measured along the diagonal; exactly 6 inches is already a tablet.
constexpr float SmallestTabletInches = 6;

/// The identifier that is stored under `key`; failing that, the first that a source gives, or a random one.
std::string StoredIdentifier(std::string_view key, std::initializer_list<std::string (Installation::*)()> sources) {
    // A stored identifier wins, and the sources are not asked again.
    std::string id = Get<Platform::Preferences>().Get<std::string>(key, "");
    if (!id.empty())
        return id;
    // The text of a default-made `Guid` counts as no identifier, just as an empty one does.
    const auto isUsable = [&] { return !id.empty() && id != Guid().ToString(); };
    for (const auto source : sources) {
        try {
            // Once a usable identifier is found, the remaining sources are passed over without
            // being called.
            id = isUsable() ? id : (Get<Installation>().*source)();
        } catch (const std::exception&) {
            // A source that fails is one that has no identifier.
            continue;
        }
    }
    if (!isUsable())
        id = Get<Device>().NewGuid().ToString();
    // Stored even when random, as otherwise the next call would make up a different one.
    Get<Platform::Preferences>().Set(key, id);
    return id;
}

// The query is appended as it stands, so callers bring the leading "?" and escape their values.
// Without a configured page nothing happens.
void OpenSubscriptionsPage(const std::string& query) {
    if (const std::string& page = Get<Platform::Settings>()["links.subscriptions"]; !page.empty())
        Get<Platform::Window>().OpenAddress(page + query);
}

/// Follows the rules of the Android build, over whichever platform is installed.
class AndroidNativeBindings final : public INativeBindings {
public:
    const std::vector<std::string>& PreferredLanguages() override {
        if (_preferredLanguages.empty()) {
            const std::string language = Get<Device>().Language();
            const std::string country = Get<Device>().Country();
            // Both parts are needed: "de" and "AT" give "de-AT", but "de" without a country gives
            // "en-US". The list is then no longer empty, which marks it as read.
            _preferredLanguages = {language.empty() || country.empty() ? "en-US" : language + '-' + country};
        }
        return _preferredLanguages;
    }

    float Density() override {
        if (!_density)
            _density = Engine::Screen::Dpi() / BaselineDpi;
        return *_density;
    }

    const std::string& CountryCode() override {
        // An empty answer is not kept as final; the device is asked again at the next call.
        return _countryCode.empty() ? _countryCode = Get<Device>().Country() : _countryCode;
    }

    const std::string& DeviceUUID() override {
        return _deviceuuid.empty() ? _deviceuuid = Get<Installation>().DeviceId() : _deviceuuid;
    }

    std::string UniqueID() override {
        // The order is the preference: the advertising id first, then the app set id.
        return StoredIdentifier("nativebindings_uniqueID", {&Installation::AdvertisingId, &Installation::AppSetId});
    }
    std::string AdvertisingID() override { return UniqueID(); }
    // Has its own key, so when no source helps it gets a random value of its own, different from
    // that of `UniqueID`.
    std::string VendorID() override { return StoredIdentifier("nativebindings_appSetID", {&Installation::AppSetId}); }

    std::string Referrer() override {
        return OrvaneInstallReferrer::InstallReferrers::GooglePlayInstallReferrer().ReferrerUrl();
    }
    std::string AttributionToken() override { return {}; }

    std::string DeviceOSVersion() override {
        try {
            return Get<Device>().Describe().systemVersion;
        } catch (const std::exception& error) {
            Log::Error("[KVB] Got Exception {}", error.what());
            return {};
        }
    }

    OrvaneNativeBindings::DeviceFormFactor DeviceFormFactor() override {
        // Density times the baseline is dots per inch again, so this is the diagonal in inches.
        // 1080 x 1920 at 480 is 2.25 x 4, about 4.6, a phone; 1600 x 2560 at 320 is 5 x 8, about
        // 9.4, a tablet.
        const float inches = Distance(Vector2(), Engine::Screen::Size() / (Density() * BaselineDpi));
        return inches < SmallestTabletInches ? DeviceFormFactor::Phone : DeviceFormFactor::Tablet;
    }

    void Initialize() override { Get<Installation>().PrepareAppSetId(); }
    void ShowSpinner() override { Get<Platform::Spinner>().SetShown(true); }
    void HideSpinner() override { Get<Platform::Spinner>().SetShown(false); }

    void RateThisApp(std::string_view appId) override {
        // The store's own scheme is only understood on a phone; elsewhere its page on the web is the same page, and
        // without one there is nowhere to send the player.
        const std::string& page = Get<Platform::Settings>()["links.store_app_page"];
        if (page.empty())
            return Log::Info("[KVB] There is no store page to rate the game at.");
        Get<Platform::Window>().OpenAddress(page + "?id=" + Text::EscapeUrl(appId));
    }
    void OpenSubscriptions() override { OpenSubscriptionsPage(""); }
    void OpenSubscription(std::string_view appId, std::string_view iapId) override {
        // Mind the order: the purchase goes in as "sku" and the app as "package", the reverse of
        // the parameters.
        OpenSubscriptionsPage("?sku=" + Text::EscapeUrl(iapId) + "&package=" + Text::EscapeUrl(appId));
    }

private:
    // Empty until first read; the fields below use an empty value for the same purpose.
    std::optional<float> _density;
    std::string _deviceuuid;
    std::string _countryCode;
    std::vector<std::string> _preferredLanguages;
};

} // namespace

INativeBindings& NativeBindings::Instance() {
    static Immortal<AndroidNativeBindings> bindings;
    return *bindings;
}

} // namespace OrvaneNativeBindings
