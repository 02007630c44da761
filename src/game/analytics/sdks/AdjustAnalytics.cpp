/*
 * Forwards events, ad revenue and questions to the platform's attribution service, which is looked
 * up anew for each call. The constructor starts the service with the store's token and a callback,
 * through which reported conversion values are handed back to the service. Sending goes through a
 * wrapper that logs exceptions, while the three questions go straight through.
 */
#include "game/analytics/sdks/AdjustAnalytics.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "game/shell/KVBGameConstants.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace KVB {
namespace {

using Platform::Attribution;

Attribution& Sdk() {
    return Platform::Get<Attribution>();
}

// Both entries must be present and the number must parse, or the update is dropped: "12" with
// "low" passes on 12 and "low", while "abc" passes on nothing.
void OnConversionValueUpdated(const std::map<std::string, std::string>& response) {
    if (!response.contains("coarse_value") || !response.contains("conversion_value"))
        return;
    if (const std::optional<int> value = ParsingUtils::TryParseInt(response.at("conversion_value")))
        Sdk().UpdateConversionValue(*value, response.at("coarse_value"), false);
}

// Calls `track` before returning, so the lambdas may capture their arguments by reference.
void TrackEventSafe(std::string_view eventId, const auto& track) {
    try {
        track();
    } catch (const std::exception& error) {
        Log::Error("[AdjustAnalytics] Failed to send {} event:\n{}", eventId, Describe(error));
    }
}

} // namespace

AdjustAnalytics::AdjustAnalytics() {
    using Configuration = Attribution::Configuration;
    try {
        Sdk().Start({AdjustIds::AppToken(), Configuration::Environment::Production, Configuration::LogLevel::Error,
                     &OnConversionValueUpdated});
    } catch (const std::exception& error) {
        Log::Error("[AdjustAnalytics] Failed to initialize:\n{}", Describe(error));
    }
}

void AdjustAnalytics::SendEvent(const std::string& eventId, const Attribution::Fields& parameters) {
    TrackEventSafe(eventId, [&] { Sdk().TrackEvent(eventId, parameters); });
}

void AdjustAnalytics::SendAdMobRevenueEvent(double amount, const std::string& currencyCode) {
    const std::string source = "admob_sdk";
    TrackEventSafe(source, [&] { Sdk().TrackAdRevenue(source, amount, currencyCode); });
}

void AdjustAnalytics::GetAdjustId(TextCallback callback) {
    Sdk().AskId(std::move(callback));
}

void AdjustAnalytics::GetSDKVersion(TextCallback callback) {
    Sdk().AskSdkVersion(std::move(callback));
}

void AdjustAnalytics::GetAttribution(AttributionCallback callback) {
    Sdk().AskOrigin(std::move(callback));
}

// Only the two stores have a token of their own, and for them `isStub` makes no difference. On
// other platforms it decides whether the placeholder comes quietly or a different one comes with a
// logged error.
std::string AdjustIds::AppToken(bool isStub) {
    const Platform::Settings& settings = Platform::Get<Platform::Settings>();
    switch (KVBGameConstants::CurrentPlatformType) {
    case KVBEnums::PlatformType::Playstore: return settings["attribution.play_store_token"];
    case KVBEnums::PlatformType::IOS: return settings["attribution.ios_token"];
    default: break;
    }
    if (isStub)
        return "APP_TOKEN_STUB";
    Log::Error("Unknown platform '{0}'", Enum::NameOf(KVBGameConstants::CurrentPlatformType));
    return "APP_TOKEN_ERROR";
}

} // namespace KVB
