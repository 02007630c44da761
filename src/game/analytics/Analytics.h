#pragma once

#include "base/save/SaveValue.h"
#include "game/analytics/AnalyticsNames.h"
#include "packages/app_tracking/AppTrackingTransparencySDK.h"

/// The one place where the game reports what the player does. Each event goes to the outside analytics SDK and to the
/// maker's own library, or to whichever of them is running.
namespace KVB::Analytics {

/// The SDK is sent no more of a text than this.
inline constexpr std::size_t MaxParameterValueLength = 100;
/// For whoever names an event; it is not checked.
inline constexpr std::size_t EventNameMaxLength = 40;

enum class SubscriptionSource { OrvaneMenu = 0, AfterLevelUp = 1 };

/// What is reported of a purchase and its product.
struct ConfirmedPurchase {
    std::string Identifier;
    std::string TransactionID;
    Decimal DollarPrice;
    Decimal Price;
    Decimal EuroPrice;
    std::string CurrencyCode;
    std::string Title;
    std::string Description;
    int StorePosition = 0;
    /// One that repeats the key of a field above is left out.
    OrderedMap<std::string, std::string> CustomProperties;
};

void LogEvent(std::string_view eventName, const Save::Dictionary& parameters = {}, bool sendToFirebase = true,
              bool sendToFerrow = true);
/// One event for each threshold above the old value, up to and including the new one.
void LogEventsWhenPassingThreshold(const ConversionTable& table, std::int64_t oldValue, std::int64_t newValue);
/// Nobody collects screen views at present.
inline void ScreenView(std::string_view /*screenName*/) {}

// The city. An amount of 0 is not reported.

void SpendVirtualCurrency(std::string_view currencyName, std::string_view itemName, std::int64_t amount);
void EarnVirtualCurrency(std::string_view currencyName, std::string_view itemName, std::int64_t amount);
void LevelUp(int level);
void LevelStats(int level, int cashProfitPerHour, int population, int happiness, int jobs, std::int64_t minutesPlayed);
void BuildingAction(std::string_view actionName);
/// Only for the sessions in `SessionStatEventSessionCounts`.
void SessionStats(std::int64_t sessionCount, std::int64_t level, std::int64_t goldBalance, std::int64_t buildingCount,
                  std::int64_t expansionsBought);
void SessionLength(std::int64_t sessionLengthInMinutes);

// Progress

void TutorialBegin();
void TutorialStep(int tutorialStep);
void TutorialComplete();
void TutorialQuit(int tutorialStep);
void QuestAccepted(std::string_view questName);
void QuestCompleted(std::string_view questName);
void QuestRewardClaimed(std::string_view questName);
void FestivalStart(std::string_view festivalName);
void FestivalGoldBuildingBought(std::string_view buildingName);

// Revenue

void IAPViewed(std::string_view iapIdentifier);
void IAPPaymentInitiated(std::string_view iapIdentifier);
void IAPPaymentCancelled(std::string_view iapIdentifier, std::string_view error);
/// Only the maker's library is told the details, and it only with `sendToOrvane`.
void IAPPaymentConfirmed(const ConfirmedPurchase& purchase, bool sendToOrvane);
/// In millionths of the currency.
void AdMobAdRevenue(std::int64_t revenue, std::string_view currency, std::string_view precision);

// The player and the installation

void NewsletterSubscription(SubscriptionSource source, int level);
void LogATTConsentResponse(AppTrackingTransparency::AppTrackingTransparencySDK::TrackingConsentStatus status);
void SendAndroidInstallReferrerEvent(std::string_view referrer);
void SetInstallMode();
void SetInstallSource();
void SetConsent(bool hasConsent);

} // namespace KVB::Analytics
