/*
 * Gives the entries of the statistics one shared spelling, so that code writing a value and code
 * reading it meet at the same key. The constants fall into 32-bit counters and values of other
 * kinds, and ZeroInNewGame lists the counters meant to start at zero. The quoted text is the key
 * itself and in several places differs from the constant's name. Changing the text cuts the code
 * off from values saved under the old one, while renaming the constant does not.
 */
#pragma once

#include <array>
#include <string_view>

/// The keys of the statistics, as saves and quests spell them.
namespace StatKeys {

// Counters of 32 bits

inline constexpr std::string_view NumberOfExpansionsPurchased = "NumberOfExpansionsPurchased";
// The key ends in a small "gold", unlike the constant, and string comparison is case-sensitive, so
// keep the spelling. This counter is not in ZeroInNewGame, so it may be absent until something is
// first counted.
inline constexpr std::string_view NumberOfExpansionsPurchasedWithGold = "NumberOfExpansionsPurchasedWithgold";
inline constexpr std::string_view NumberOfUnlockedLandElements = "NumberOfUnlockedLandElements";
inline constexpr std::string_view NumberOfUnlockedElements = "NumberOfUnlockedElements";
inline constexpr std::string_view NumberOfUsedElements = "NumberOfUsedElements";
inline constexpr std::string_view NumberOfUpgrades = "NumberOfUpgrades";
inline constexpr std::string_view NumberOfBuildings = "NumberOfBuildings";
inline constexpr std::string_view NumberOfLevel10Upgrades = "NumberOfLevel10Upgrades";
inline constexpr std::string_view GlobalBuildingsBuilt = "GlobalBuildingsBuilt";
inline constexpr std::string_view GlobalBuildingsBuiltWithGold = "GlobalBuildingsBuiltWithGold";
// The key lacks the "NumberOf" of the constant, so searching a save for the constant's name finds
// nothing.
inline constexpr std::string_view NumberOfGoldVideosWatched = "GoldVideosWatched";
// A separate entry from "GoldVideosWatched", although that text contains this one, so compare
// whole keys and not parts of them.
inline constexpr std::string_view NumberOfVideosWatched = "VideosWatched";
// The key says "GoldVideosClicked" where the constant speaks of videos only; the quoted text
// decides which entry is meant.
inline constexpr std::string_view NumberOfVideosClicked = "GoldVideosClicked";
inline constexpr std::string_view InterstitialsWatched = "InterstitialsWatched";
inline constexpr std::string_view InterstitialsClicked = "InterstitialsClicked";
inline constexpr std::string_view NumberOfFriendsInvited = "NumberOfFriendsInvited";
inline constexpr std::string_view NumberOfGoldPackagesBought = "NumberOfGoldPackagesBought";
inline constexpr std::string_view TimesCollected = "TimesCollected";
inline constexpr std::string_view SpeedupsExecuted = "SpeedupsExecuted";
inline constexpr std::string_view NumberOfIslandsUnlocked = "NumberOfIslandsUnlocked";
// The GoldSpent_ keys split spending by purpose. Each is an entry of its own, and nothing here
// ties their sum to GoldSpent, which stands further down among the values of other kinds.
inline constexpr std::string_view GoldSpent_Speedups = "GoldSpent_Speedups";
inline constexpr std::string_view GoldSpent_GoldBuildings = "GoldSpent_GoldBuildings";
// The key ends in 2, so a value stored under "GoldSpent_CashBuildings" is a different entry and is
// not reached through this constant.
inline constexpr std::string_view GoldSpent_CashBuildings = "GoldSpent_CashBuildings2";
inline constexpr std::string_view GoldSpent_CraneQueue = "GoldSpent_CraneQueue";
inline constexpr std::string_view GoldSpent_Expansions = "GoldSpent_Expansions";
inline constexpr std::string_view GoldSpent_CashExchange = "GoldSpent_CashExchange";
inline constexpr std::string_view GoldSpent_CraneHire = "GoldSpent_CraneHire";
inline constexpr std::string_view GoldSpent_CranePurchase = "GoldSpent_CranePurchase";
inline constexpr std::string_view GoldSpent_ImmediateBuild = "GoldSpent_ImmediateBuild";
inline constexpr std::string_view DaysPlayedStreak = "DaysPlayedStreak";
// Left out of ZeroInNewGame, unlike NumberOfDaysPlayed, so a reader has to cope with finding no
// entry before the first count.
inline constexpr std::string_view NumberOfTimesPlayed = "NumberOfTimesPlayed";
inline constexpr std::string_view NumberOfDaysPlayed = "NumberOfDaysPlayed";
inline constexpr std::string_view NumberOfDailyBonusStreaksCompleted = "NumberOfDailyBonusStreaksCompleted";
inline constexpr std::string_view NumberOfIAPsPurchased = "NumberOfIAPsPurchased";
inline constexpr std::string_view NumberOfCurrencyMenuWatched = "NumberOfCurrencyMenuWatched";
// A new counter that has to start at zero must also be entered in ZeroInNewGame by hand. The array
// takes its length from its list, so no size needs changing there.
inline constexpr std::string_view NumberOfTimesAllDailyQuestsCompleted = "NumberOfTimesAllDailyQuestsCompleted";

/// The others of these come with their first count.
inline constexpr std::array ZeroInNewGame{NumberOfExpansionsPurchased,
                                          NumberOfUnlockedLandElements,
                                          NumberOfUnlockedElements,
                                          NumberOfUsedElements,
                                          NumberOfUpgrades,
                                          NumberOfBuildings,
                                          NumberOfLevel10Upgrades,
                                          GlobalBuildingsBuilt,
                                          GlobalBuildingsBuiltWithGold,
                                          NumberOfGoldVideosWatched,
                                          NumberOfVideosWatched,
                                          NumberOfVideosClicked,
                                          InterstitialsWatched,
                                          InterstitialsClicked,
                                          NumberOfFriendsInvited,
                                          NumberOfGoldPackagesBought,
                                          TimesCollected,
                                          SpeedupsExecuted,
                                          NumberOfIslandsUnlocked,
                                          GoldSpent_Speedups,
                                          GoldSpent_GoldBuildings,
                                          GoldSpent_CashBuildings,
                                          GoldSpent_CraneQueue,
                                          GoldSpent_Expansions,
                                          GoldSpent_CashExchange,
                                          GoldSpent_CraneHire,
                                          GoldSpent_CranePurchase,
                                          GoldSpent_ImmediateBuild,
                                          DaysPlayedStreak,
                                          NumberOfDaysPlayed,
                                          NumberOfDailyBonusStreaksCompleted,
                                          NumberOfIAPsPurchased,
                                          NumberOfCurrencyMenuWatched,
                                          NumberOfTimesAllDailyQuestsCompleted};

// Values of other kinds

inline constexpr std::string_view GoldSpent = "GoldSpent";
// Grouped apart from the GoldSpent_ counters, so do not assume that it is held as a 32-bit count
// as they are.
inline constexpr std::string_view CashSpent_BulldozerQueue = "CashSpent_BulldozerQueue";
inline constexpr std::string_view CashCollected = "CashCollected";
inline constexpr std::string_view GlobalProfitPerHour = "GlobalProfitPerHour";
// This text is also the beginning of many counter keys, such as "NumberOfUpgrades", so a search by
// prefix would match those as well.
inline constexpr std::string_view NumberOf = "NumberOf";
inline constexpr std::string_view CashCount = "CashCount";
inline constexpr std::string_view IslandStatsData = "IslandStatsData";
inline constexpr std::string_view FirstDateTimePlayed = "FirstDateTimePlayed";
inline constexpr std::string_view LastDatePlayed = "LastDatePlayed";

} // namespace StatKeys
