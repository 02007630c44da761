/*
 * Holds the fixed texts and numbers that go into analytics calls, as compile-time constants that
 * can be included in many places. The plain texts serve as event names, parameter values or screen
 * names. The session counts decide when Analytics::SessionStats sends, and each ConversionTable is
 * read by Analytics::LogEventsWhenPassingThreshold, which joins the counter and a passed threshold
 * into an event name. Changing a text or a threshold therefore changes the names or values that
 * are sent.
 */
#pragma once

// The words and thresholds that the callers of `KVB::Analytics` share. The services know them by these spellings.

#include <cstdint>
#include <span>
#include <string_view>

namespace KVB::Analytics {

// Events without parameters, for `LogEvent`.

inline constexpr std::string_view EventSession = "session";
inline constexpr std::string_view EventDayPlayed = "day_played";
// Also the counter of ConversionEventSpeedup. The plain event is "speedup", while those made from
// the table carry a number, such as "speedup_5", so the two do not mix.
inline constexpr std::string_view EventSpeedup = "speedup";
inline constexpr std::string_view EventSpeedupWithGold = "speedup_gold";
inline constexpr std::string_view EventVideoWatched = "video_watched";
inline constexpr std::string_view EventVideoClicked = "video_clicked";
// The same pairing with a table: ConversionEventInterstitialWatched adds "interstitial_watched_1"
// to this plain event.
inline constexpr std::string_view EventIntersitialWatched = "interstitial_watched";
inline constexpr std::string_view EventIntersitialClicked = "interstitial_clicked";
inline constexpr std::string_view EventDailyBonusStreakCompleted = "daily_bonus_streak_completed";
inline constexpr std::string_view EventSupplementalBuildingPurchased = "supplemental_building_purchased";
inline constexpr std::string_view EventGoldBuildingPurchased = "gold_building_purchased";
inline constexpr std::string_view EventIslandUnlocked = "island_unlocked";
inline constexpr std::string_view EventGiftcodeRedeemed = "giftcode_redeemed";
inline constexpr std::string_view EventFestivalTerrainBuilt = "festival_terrain_built";

// What money was spent on or earned for, and what was done to a building.

inline constexpr std::string_view ItemNameLevelUp = "level_up";
inline constexpr std::string_view ItemNameConstruction = "construction";
inline constexpr std::string_view ItemNameInstantConstruction = "instant_construction";
inline constexpr std::string_view ItemNameExpansion = "expansion";
// Equal in text to EventSpeedup and ScreenSpeedup, but this one is a parameter's value and not an
// event's name, so the three can be changed separately.
inline constexpr std::string_view ItemNameSpeedup = "speedup";
inline constexpr std::string_view ItemNameCranePurchased = "crane_purchased";
inline constexpr std::string_view ItemNameCraneHired = "crane_hired";
// This and the next two suit Analytics::BuildingAction; those above name the item of a currency
// event.
inline constexpr std::string_view ItemNameBuildingActionDemolish = "demolish";
inline constexpr std::string_view ItemNameBuildingActionActivate = "activate";
inline constexpr std::string_view ItemNameBuildingActionUpgrade = "upgrade";

// For `ScreenView`.

/// A screen has closed.
inline constexpr std::string_view ScreenNone = "none";
inline constexpr std::string_view ScreenWelcome = "welcome_scene";
inline constexpr std::string_view ScreenBuyExpansion = "buy_expansion";
inline constexpr std::string_view ScreenLevelUp = "level_up";
inline constexpr std::string_view ScreenBuyForGold = "buy_for_gold";
inline constexpr std::string_view ScreenGoToBank = "go_to_bank";
inline constexpr std::string_view ScreenReceiveCurrencies = "receive_currencies";
inline constexpr std::string_view ScreenSpeedup = "speedup";
inline constexpr std::string_view ScreenTutorialDialog = "tutorial_dialog";
inline constexpr std::string_view ScreenRatingRateGame = "rating_rate_game";
inline constexpr std::string_view ScreenRatingRequest = "rating_request";
inline constexpr std::string_view ScreenRatingLikeGame = "rating_like_game";
inline constexpr std::string_view ScreenRatingFeedback = "rating_feedback";
/// The name of the shop's category follows it.
inline constexpr std::string_view ScreenShopPrefix = "shop_";

// Matched exactly: session 6 is reported, 7, 8 and 9 are not, 10 is again, and after 25 none is.
inline constexpr std::int64_t SessionStatEventSessionCounts[]{2, 3, 4, 5, 6, 10, 15, 25};
// A list apart from the thresholds 10, 25 and 40 of the session length tables below; changing one
// does not change the other.
inline constexpr std::int64_t SessionLengthsInMinutes[]{5, 10, 20, 25, 30};

/// The counts at which a counter is worth an event, which is named after both: "speedup_5".
struct ConversionTable {
    // The front part of the event's name, so it must leave room for an underscore and the
    // threshold within EventNameMaxLength. The longest here,
    // "session_1_or_2_currency_menu_watched", has 36 characters and makes 38 with "_5".
    std::string_view counter;
    /// Ascending; zeros fill it up.
    std::int64_t thresholds[5];
};

// Only four of the five places are given. The language sets the last to 0, which
// LogEventsWhenPassingThreshold skips.
inline constexpr ConversionTable ConversionEventSpeedup{"speedup", {1, 5, 10, 20}};
inline constexpr ConversionTable ConversionEventExpansionPurchased{"expansion_purchased", {1, 5, 10, 20}};
// The table does not know which session is running: the caller must choose between this one and
// the next. A jump from level 9 to 15 sends "session_1_level_10" and "session_1_level_15".
inline constexpr ConversionTable ConversionEventSession1Level{"session_1_level", {10, 15, 20}};
inline constexpr ConversionTable ConversionEventSession2Level{"session_2_level", {10, 15, 20}};
inline constexpr ConversionTable ConversionEventSession1SpendGold{"session_1_spend_gold", {10, 50, 100}};
inline constexpr ConversionTable ConversionEventSession2SpendGold{"session_2_spend_gold", {10, 50, 100}};
// With 1 as the only threshold just the first purchase counts: going from 0 to 1 sends
// "session_1_iap_purchased_1", going from 1 to 2 sends nothing.
inline constexpr ConversionTable ConversionEventSession1IAPPurchased{"session_1_iap_purchased", {1}};
inline constexpr ConversionTable ConversionEventSession2IAPPurchased{"session_2_iap_purchased", {1}};
inline constexpr ConversionTable ConversionEventSession3IAPPurchased{"session_3_iap_purchased", {1}};
inline constexpr ConversionTable ConversionEventSession1SessionLength{"session_1_session_length", {10, 25, 40}};
inline constexpr ConversionTable ConversionEventSession2SessionLength{"session_2_session_length", {10, 25, 40}};
// Nothing is sent between the first and the hundredth: 99 to 100 sends "video_watched_100".
inline constexpr ConversionTable ConversionEventVideoWatched{"video_watched", {1, 100}};
inline constexpr ConversionTable ConversionEventVideoClicked{"video_clicked", {1}};
inline constexpr ConversionTable ConversionEventInterstitialWatched{"interstitial_watched", {1}};
inline constexpr ConversionTable ConversionEventInterstitialClicked{"interstitial_clicked", {1}};
// Fills all five places; a sixth threshold would need a larger array in ConversionTable. Spending
// that lifts the total from 90 to 600 sends "spend_gold_100" and "spend_gold_500".
inline constexpr ConversionTable ConversionEventSpendGold{"spend_gold", {25, 100, 500, 1000, 5000}};
inline constexpr ConversionTable ConversionEventDailyBonusStreakCompleted{"daily_bonus_streak_completed", {1}};
inline constexpr ConversionTable ConversionEventSupplementalBuildingPurchased{"supplemental_building_purchased", {1}};
inline constexpr ConversionTable ConversionEventSession1CurrencyMenuWatched{"session_1_currency_menu_watched", {5}};
// Has the same threshold as the table for session 1 alone, but its own counter, so the events of
// the two remain distinct.
inline constexpr ConversionTable ConversionEventSession1Or2CurrencyMenuWatched{"session_1_or_2_currency_menu_watched",
                                                                               {5}};
inline constexpr ConversionTable ConversionEventWeek1CurrencyMenuWatched{"week_1_currency_menu_watched", {10}};

} // namespace KVB::Analytics
