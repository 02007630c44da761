/*
 * Turns what happens in the game into named events with parameters and hands them to Firebase and
 * Ferrow. The functions for single happenings fix an event's name and keys and go through
 * LogEvent, which converts the parameters for Firebase and passes them unconverted to Ferrow. A
 * confirmed purchase and an install referrer also go to Ferrow directly, while the install mode,
 * install source and consent flag go to Firebase alone. No counts are remembered here, so old
 * values, new values and session numbers must come from the caller.
 */
#include "game/analytics/Analytics.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "base/text/Utf8.h"
#include "game/analytics/sdks/FirebaseManager.h"
#include "packages/ferrow_analytics/FerrowAnalytics.h"
#include "platform/Services.h"
#include "platform/services/Installation.h"

namespace KVB::Analytics {
namespace {

namespace Ferrow = FerrowAnalyticsPackage::FerrowAnalytics;
using Parameter = Platform::MobileAnalytics::Parameter;

// Picks the parameter's type for Firebase by trying the number types first: whole numbers go as
// 64-bit integers, and float, double and Decimal as a double, which may cost a Decimal some
// digits. Whatever is left goes as the text that FirebaseManager::TextOf makes of it.
Parameter ToParameter(const std::string& name, const Save::Value& value) {
    if (value.Is<std::int32_t>() || value.Is<std::int64_t>())
        return {name, value.ToInt64()};
    if (value.Is<float>() || value.Is<double>() || value.Is<Decimal>())
        return {name, value.ToDouble()};
    const std::string text = FirebaseManager::TextOf(value);
    // A text over the limit is reported but not refused: of 120 characters the log shows all, and
    // Firebase still gets the first 100.
    if (const std::size_t length = Utf8::Length(text); length > MaxParameterValueLength)
        Log::Warning("Firebase event value is too long!\nLength: {0} > {1}\nValue: {2}", length,
                     MaxParameterValueLength, text);
    return {name, std::string(Utf8::Prefix(text, MaxParameterValueLength))};
}

// Spending and earning differ only in the event's name. The amount's sign is passed on as it is,
// so the direction has to be read from the name and not from the value.
void LogCurrency(std::string_view eventName, std::string_view currency, std::string_view item, std::int64_t amount) {
    if (amount != 0)
        LogEvent(eventName, {{"virtual_currency_name", currency}, {"item_name", item}, {"value", amount}});
}

} // namespace

// The two services are served independently. If Firebase is not available its share is skipped,
// not queued, and Ferrow still gets the event with the values as the caller gave them, without the
// cut made in ToParameter.
void LogEvent(std::string_view eventName, const Save::Dictionary& parameters, bool sendToFirebase, bool sendToFerrow) {
    if (sendToFirebase && FirebaseManager::IsAvailable()) {
        std::vector<Parameter> converted;
        for (const auto& [name, value] : parameters)
            converted.push_back(ToParameter(name, value));
        FirebaseManager::Analytics().LogEvent(std::string(eventName), converted);
    }
    if (sendToFerrow)
        Ferrow::LogEvent(eventName, parameters);
}

// Both values are running totals, not increases. With the thresholds 1, 5, 10 and 20 of "speedup",
// going from 4 to 10 sends "speedup_5" and "speedup_10": 1 was passed before and 20 is not
// reached. A total that stays the same or falls sends nothing. The test for 0 keeps the table's
// filler from being sent as an event when the old value is negative.
void LogEventsWhenPassingThreshold(const ConversionTable& table, std::int64_t oldValue, std::int64_t newValue) {
    for (const std::int64_t threshold : table.thresholds)
        if (threshold != 0 && oldValue < threshold && threshold <= newValue)
            LogEvent(fmt::format("{}_{}", table.counter, threshold));
}

void SpendVirtualCurrency(std::string_view currencyName, std::string_view itemName, std::int64_t amount) {
    LogCurrency("spend_virtual_currency", currencyName, itemName, amount);
}

void EarnVirtualCurrency(std::string_view currencyName, std::string_view itemName, std::int64_t amount) {
    LogCurrency("earn_virtual_currency", currencyName, itemName, amount);
}

void LevelUp(int level) {
    LogEvent("level_up", {{"level", level}});
}

void LevelStats(int level, int cashProfitPerHour, int population, int happiness, int jobs, std::int64_t minutesPlayed) {
    LogEvent("level_stats", {{"level", level},
                             {"cash_profit_per_hour", cashProfitPerHour},
                             {"population", population},
                             {"happiness", happiness},
                             {"jobs", jobs},
                             {"minutes_played", minutesPlayed}});
}

// The action travels under "item_name", the key that the currency events also use.
void BuildingAction(std::string_view actionName) {
    LogEvent("building_action", {{"item_name", actionName}});
}

void SessionStats(std::int64_t sessionCount, std::int64_t level, std::int64_t goldBalance, std::int64_t buildingCount,
                  std::int64_t expansionsBought) {
    // Looks for the exact number, so the list's order does not matter, and a listed session that
    // was not reported is not made up for by a later one.
    if (std::ranges::count(SessionStatEventSessionCounts, sessionCount) > 0)
        LogEvent("session_stats", {{"session_count", sessionCount},
                                   {"level", level},
                                   {"gold_balance", goldBalance},
                                   {"building_count", buildingCount},
                                   {"expansions_bought", expansionsBought}});
}

// Unlike SessionStats this filters nothing; choosing the moments to report is up to the caller.
void SessionLength(std::int64_t sessionLengthInMinutes) {
    LogEvent("session_length", {{"minutes_played", sessionLengthInMinutes}});
}

void TutorialBegin() {
    LogEvent("tutorial_begin");
}

void TutorialStep(int tutorialStep) {
    LogEvent("tutorial_step", {{"step", tutorialStep}});
}

void TutorialComplete() {
    LogEvent("tutorial_complete");
}

// Uses the same key as "tutorial_step", so the step where a player left can be set against the
// steps reached.
void TutorialQuit(int tutorialStep) {
    LogEvent("tutorial_quit", {{"step", tutorialStep}});
}

void QuestAccepted(std::string_view questName) {
    LogEvent("quest_accepted", {{"quest", questName}});
}

void QuestCompleted(std::string_view questName) {
    LogEvent("quest_completed", {{"quest", questName}});
}

void QuestRewardClaimed(std::string_view questName) {
    LogEvent("quest_reward_claimed", {{"quest", questName}});
}

void FestivalStart(std::string_view festivalName) {
    LogEvent("festival_started", {{"festival_name", festivalName}});
}

void FestivalGoldBuildingBought(std::string_view buildingName) {
    LogEvent("festival_goldbuilding_bought", {{"building_name", buildingName}});
}

void IAPViewed(std::string_view iapIdentifier) {
    LogEvent("iap_viewed", {{"iap_identifier", iapIdentifier}});
}

void IAPPaymentInitiated(std::string_view iapIdentifier) {
    // The services' reports go by this spelling.
    LogEvent("iap_payment_initated", {{"iap_identifier", iapIdentifier}});
}

// The error may be a long text: Firebase gets it cut to MaxParameterValueLength, Ferrow is handed
// all of it.
void IAPPaymentCancelled(std::string_view iapIdentifier, std::string_view error) {
    LogEvent("iap_payment_cancelled", {{"iap_identifier", iapIdentifier}, {"iap_payment_error", error}});
}

// Firebase gets only the product's identifier. With sendToOrvane, Ferrow gets two events for one
// purchase: this one through LogEvent, then "in_app_purchase" with the prices and texts by a
// direct call, which keeps those away from Firebase.
void IAPPaymentConfirmed(const ConfirmedPurchase& purchase, bool sendToOrvane) {
    LogEvent("iap_payment_confirmed", {{"iap_identifier", purchase.Identifier}}, true, sendToOrvane);
    if (!sendToOrvane)
        return;
    Save::Dictionary details{{"iap_identifier", purchase.Identifier},
                             {"iap_transaction_id", purchase.TransactionID},
                             {"iap_dollar_price", purchase.DollarPrice},
                             {"iap_price", purchase.Price},
                             {"iap_euro_price", purchase.EuroPrice},
                             {"iap_currency_code", purchase.CurrencyCode},
                             {"iap_title", purchase.Title},
                             {"iap_description", purchase.Description},
                             {"iap_store_position", purchase.StorePosition}};
    // Has to follow the fixed fields: TryAdd leaves a key that is already there alone, so adding
    // these first would let them take the place of the real price or transaction.
    for (const auto& [key, value] : purchase.CustomProperties)
        details.TryAdd(key, value);
    Ferrow::LogEvent("in_app_purchase", details);
}

// The amount is not converted here: 1.25 of the currency arrives and leaves as 1250000.
void AdMobAdRevenue(std::int64_t revenue, std::string_view currency, std::string_view precision) {
    LogEvent("ad_revenue", {{"revenue", revenue}, {"currency", currency}, {"precision", precision}});
}

void NewsletterSubscription(SubscriptionSource source, int level) {
    static const std::map<SubscriptionSource, std::string_view> NewsletterSubscriptionSourceToNameMapping{
        {SubscriptionSource::OrvaneMenu, "orvane_menu"}, {SubscriptionSource::AfterLevelUp, "after_level_up"}};
    const auto name = NewsletterSubscriptionSourceToNameMapping.find(source);
    // A new SubscriptionSource needs an entry in the map above. Until it has one, an error is
    // logged with its number and no event is sent.
    if (name == NewsletterSubscriptionSourceToNameMapping.end())
        return Log::Error("Missing Analytics SourceName for '{0}'", static_cast<int>(source));
    LogEvent("newsletter_subscribe", {{"source", name->second}, {"level", level}});
}

// The enumerator's name itself is the reported value, so renaming one changes what the reports
// show.
void LogATTConsentResponse(AppTrackingTransparency::AppTrackingTransparencySDK::TrackingConsentStatus status) {
    LogEvent("att_permission_response", {{"consent_type", Enum::NameOf(status)}});
}

// The event goes to both services, the user property to Ferrow only. Firebase may thus see a
// shortened referrer, while Ferrow is handed the whole trimmed text twice.
void SendAndroidInstallReferrerEvent(std::string_view referrer) {
    LogEvent("android_set_install_referrer", {{"value", Text::Trim(referrer)}});
    Ferrow::SetUserProperty(FerrowAnalyticsPackage::FerrowUserPropertyType::User, "install_referrer",
                            Text::Trim(referrer));
}

// Set directly on the SDK, as is the install source below, so Ferrow is not told of either.
void SetInstallMode() {
    FirebaseManager::Analytics().SetUserProperty("install_mode", Platform::Get<Platform::Installation>().Mode());
}

void SetInstallSource() {
    FirebaseManager::Analytics().SetUserProperty("install_source", Platform::Get<Platform::Installation>().Installer());
}

void SetConsent(bool hasConsent) {
    FirebaseManager::Analytics().SetConsent(hasConsent);
}

} // namespace KVB::Analytics
