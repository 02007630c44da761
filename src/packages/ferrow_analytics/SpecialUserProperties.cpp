/*
 * Gathers facts about the installation, the device, the app, consent and attribution, and files
 * them in the shared UserProperties under the four property types. The installation id is set on
 * construction, the defaults once at start, and consent and campaign whenever FerrowAnalytics is
 * told of them. Queued events take the properties as they stand, so a value must be set before the
 * event that should carry it.
 */
#include "packages/ferrow_analytics/SpecialUserProperties.h"

#include "packages/ferrow_analytics/FerrowAdjustData.h"
#include "platform/AppVersion.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "platform/services/Installation.h"

namespace FerrowAnalyticsPackage {

using Type = FerrowUserPropertyType;

SpecialUserProperties::SpecialUserProperties(Internal::UserProperties& properties, const std::string& installId)
    : _properties(properties) {
    Set(Type::User, {{"ferrow_id", installId}});
}

// Reads the machine and the window once. A window resized later keeps the screen size of the
// start, unless this is called again.
void SpecialUserProperties::SetDefaultUserProperties() {
    using namespace Platform;
    const Hardware hardware = Get<Device>().Describe();
    const PixelSize screen = Get<Window>().Size();
    Set(Type::User, {{"is_develop", IsDevelop}});
    // The graphics id is sent as text, while sizes and amounts of memory stay numbers.
    Set(Type::Device, {{"platform", hardware.platform},
                       {"device_name", hardware.name},
                       {"device_model", hardware.model},
                       {"device_type", hardware.type},
                       {"graphics_device_id", std::to_string(hardware.graphics.id)},
                       {"graphics_device_name", hardware.graphics.name},
                       {"graphics_memory_size", hardware.graphics.megabytes},
                       {"processor_type", hardware.processor},
                       {"system_memory_size", hardware.megabytes},
                       {"screen_height", screen.height},
                       {"screen_width", screen.width}});
    // The settings must contain app_identifier: a missing key throws, and since Analytics calls
    // this from its constructor, Initialize would fail.
    Set(Type::App, {{"app_version", AppVersion},
                    {"bundle_name", Get<Settings>()["app_identifier"]},
                    {"install_source", Get<Installation>().Installer()},
                    {"install_mode", Get<Installation>().Mode()}});
}

void SpecialUserProperties::SetConsentUserProperty(bool hasConsent) {
    Set(Type::User, {{"consent", hasConsent}});
}

// Unset fields arrive as null, which changes nothing. If an earlier call set a campaign and this
// one has none, the earlier campaign stays.
void SpecialUserProperties::SetAdjustCampaignUserProperties(const Adjust::FerrowAdjustData& adjustData) {
    for (const auto& field : adjustData.Fields())
        _properties.SetUserProperty(Type::Campaign, field.property, field.value);
}

void SpecialUserProperties::Set(Type type, const Save::Dictionary& values) {
    for (const auto& [key, value] : values)
        _properties.SetUserProperty(type, key, value);
}

} // namespace FerrowAnalyticsPackage
