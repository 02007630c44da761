/*
 * Builds each address from a platform's folder and a page name, and has the settings resolve it
 * against the configured server. An empty address is passed on as it is, and callers take it to
 * mean that there is no server.
 */
#include "game/online/QuillonServerUrl.h"

#include "base/Log.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace KVB::QuillonServerUrl {
namespace {

using KVBEnums::PlatformType;

std::string AddressOf(std::string_view path) {
    return Platform::Get<Platform::Settings>().Address("services.game_server", path);
}

std::string OwnUrl(std::string_view page) {
    return CreateUrl(KVBGameConstants::CurrentPlatformType, false, page);
}

} // namespace

std::string CreateUrl(PlatformType platformType, bool /*allowCheaterOverride*/, std::string_view page) {
    // For `Playstore` and "api.php" the path is "wexa/api.php".
    return AddressOf(fmt::format("{}/{}", GetPlatformString(platformType), page));
}

std::string_view GetPlatformString(PlatformType platformType) {
    switch (platformType) {
    case PlatformType::Playstore: return "wexa";
    case PlatformType::IOS: return "wexa-ios";
    case PlatformType::WSA: return "wexa-windows";
    }
    // Reached only by a value that is none of the cases above. The call below ends at once, since
    // `Playstore` has its own case.
    Log::Error("Invalid PlatformType: {}. Fallback to Playstore", static_cast<int>(platformType));
    return GetPlatformString(PlatformType::Playstore);
}

std::string GetSubdomain(bool /*allowCheaterOverride*/) {
    const std::string address = AddressOf("");
    if (address.empty())
        return {};
    const std::size_t host = address.find("://") + 3;
    return address.substr(host, address.find_first_of(".:/", host) - host);
}

std::string UserPropsUrl() {
    return OwnUrl("userprops.php");
}

std::string ApiUrl() {
    return OwnUrl("api.php");
}

std::string ErrorUrl() {
    return OwnUrl("error.php");
}

std::string AnrUrl() {
    return OwnUrl("anr.php");
}

std::string NextGenLoggingUrl() {
    return OwnUrl("ng_log.php");
}

} // namespace KVB::QuillonServerUrl
