/*
 * Keeps a player's lifetime counters as stored values under string keys; the getters give a
 * default for an absent key. Private helpers carry the changes: Add for a plain counter,
 * AddAndReport for one that also sends analytics, AddGoldSpentOn for gold that belongs to a
 * purpose and to the total. Copies of buildings are counted in dictionaries by template name, and
 * each island has a record of its own. SetCurrentCalvoria must have named the loaded island before
 * tiles and roads report, or the figures meant for its record are dropped.
 */
#pragma once

#include "base/time/DateTime.h"
#include "framework/storage/DailyAbstractState.h"
#include "framework/storage/Serializing.h"
#include "game/content/Island.h"
#include "game/economy/currencies/Currencies.h"
#include "game/economy/stats/KVBIslandStats.h"
#include "game/economy/stats/StatKeys.h"
#include "game/world/grid/GridTile.h"

class KVBBuilding;

namespace KVB::Analytics {
struct ConversionTable;
}

/// The player's lifetime statistics, which prices, quests and the server go by. Many of them are reported as they grow.
///
/// A `Serializing` on its object marks the start of a session.
class KVBGameStats final : public TALMOEngine::DailyAbstractState<KVBGameStats>,
                           public TALMOEngine::ISerializingListener {
public:
    using Currencies = TALMOEngine::Currencies;

    // The default of 0 also sets the type that is read, so this serves the int counters only. The
    // 64-bit and Decimal totals have getters of their own.
    int Count(std::string_view key) const { return GetValue(key, 0); }
    int NumberOfExpansionsPurchased() const { return Count(StatKeys::NumberOfExpansionsPurchased); }
    int NumberOfExpansionsPurchasedWithGold() const { return Count(StatKeys::NumberOfExpansionsPurchasedWithGold); }
    // Land cells only, while the next counter takes every cell whose surface type is None or
    // above. OnNewBlockUnlocked raises both by a whole block at a time.
    int NumberOfUnlockedLandElements() const { return Count(StatKeys::NumberOfUnlockedLandElements); }
    int NumberOfUnlockedElements() const { return Count(StatKeys::NumberOfUnlockedElements); }
    // Measured in grid cells, not in objects: a tile of 2 by 3 adds 6.
    int NumberOfUsedElements() const { return Count(StatKeys::NumberOfUsedElements); }
    int NumberOfUpgrades() const { return Count(StatKeys::NumberOfUpgrades); }
    // OnTileBuilt raises this and OnTileDestroyed does not lower it, so it tells how many were
    // built. For the copies that still stand, use NumberOf or GetTotalBuildingCount.
    int NumberOfBuildings() const { return Count(StatKeys::NumberOfBuildings); }
    int NumberOfLevel10Upgrades() const { return Count(StatKeys::NumberOfLevel10Upgrades); }
    int GlobalBuildingsBuilt() const { return Count(StatKeys::GlobalBuildingsBuilt); }
    int GlobalBuildingsBuiltWithGold() const { return Count(StatKeys::GlobalBuildingsBuiltWithGold); }
    int NumberOfGoldVideosWatched() const { return Count(StatKeys::NumberOfGoldVideosWatched); }
    int NumberOfVideosWatched() const { return Count(StatKeys::NumberOfVideosWatched); }
    int NumberOfVideosClicked() const { return Count(StatKeys::NumberOfVideosClicked); }
    int InterstitialsWatched() const { return Count(StatKeys::InterstitialsWatched); }
    int InterstitialsClicked() const { return Count(StatKeys::InterstitialsClicked); }
    int NumberOfFriendsInvited() const { return Count(StatKeys::NumberOfFriendsInvited); }
    int NumberOfGoldPackagesBought() const { return Count(StatKeys::NumberOfGoldPackagesBought); }
    int TimesCollected() const { return Count(StatKeys::TimesCollected); }
    int SpeedupsExecuted() const { return Count(StatKeys::SpeedupsExecuted); }
    int NumberOfIslandsUnlocked() const { return Count(StatKeys::NumberOfIslandsUnlocked); }
    // The gold counters for a purpose are parts of GoldSpent, so adding them to it would count the
    // same gold twice.
    int GoldSpent_Speedups() const { return Count(StatKeys::GoldSpent_Speedups); }
    int GoldSpent_GoldBuildings() const { return Count(StatKeys::GoldSpent_GoldBuildings); }
    int GoldSpent_CashBuildings() const { return Count(StatKeys::GoldSpent_CashBuildings); }
    int GoldSpent_CraneQueue() const { return Count(StatKeys::GoldSpent_CraneQueue); }
    int GoldSpent_Expansions() const { return Count(StatKeys::GoldSpent_Expansions); }
    int GoldSpent_CashExchange() const { return Count(StatKeys::GoldSpent_CashExchange); }
    int GoldSpent_CraneHire() const { return Count(StatKeys::GoldSpent_CraneHire); }
    int GoldSpent_CranePurchase() const { return Count(StatKeys::GoldSpent_CranePurchase); }
    int GoldSpent_ImmediateBuild() const { return Count(StatKeys::GoldSpent_ImmediateBuild); }
    // Unlike the lifetime counters, this one can be set back to 0, by ResetDaysPlayedStreak.
    int DaysPlayedStreak() const { return Count(StatKeys::DaysPlayedStreak); }
    // Counts sessions, not days. ReportEarlySession goes by it to recognise the first and second
    // session.
    int NumberOfTimesPlayed() const { return Count(StatKeys::NumberOfTimesPlayed); }
    // Raised by the first session of each later day; the day on which a new game starts does not
    // raise it.
    int NumberOfDaysPlayed() const { return Count(StatKeys::NumberOfDaysPlayed); }
    int NumberOfDailyBonusStreaksCompleted() const { return Count(StatKeys::NumberOfDailyBonusStreaksCompleted); }
    int NumberOfIAPsPurchased() const { return Count(StatKeys::NumberOfIAPsPurchased); }
    int NumberOfCurrencyMenuWatched() const { return Count(StatKeys::NumberOfCurrencyMenuWatched); }
    int NumberOfTimesAllDailyQuestsCompleted() const { return Count(StatKeys::NumberOfTimesAllDailyQuestsCompleted); }
    // The 64-bit default must match the type that AddGoldSpent stores.
    std::int64_t GoldSpent() const { return GetValue(StatKeys::GoldSpent, std::int64_t{0}); }
    std::int64_t CashSpent_BulldozerQueue() const {
        return GetValue(StatKeys::CashSpent_BulldozerQueue, std::int64_t{0});
    }
    Decimal CashCollected() const { return GetValue(StatKeys::CashCollected, Decimal()); }
    /// What all shops would make with every job filled.
    Currencies GlobalProfitPerHour() const { return GetValue(StatKeys::GlobalProfitPerHour, Currencies()); }
    DateTime FirstDateTimePlayed() const;
    // A UTC day without a time. If none is stored, the day of first play stands in for it.
    DateTime LastDatePlayed() const;

    // Leaves the count of expansions bought with gold alone, which has its own method.
    void AddNumberOfExpansionsPurchased(int n) { Add(StatKeys::NumberOfExpansionsPurchased, n); }
    void AddNumberOfExpansionsPurchasedWithGold(int n);
    void AddNumberOfUpgrades(int n) { Add(StatKeys::NumberOfUpgrades, n); }
    // Independent of AddNumberOfUpgrades: neither raises the counter of the other.
    void AddNumberOfLevel10Upgrades(int n) { Add(StatKeys::NumberOfLevel10Upgrades, n); }
    void AddGlobalBuildingsBuilt(int n) { Add(StatKeys::GlobalBuildingsBuilt, n); }
    void AddGoldBuilding() { Add(StatKeys::GlobalBuildingsBuiltWithGold, 1); }
    // Raises its own counter only: no event is logged, and NumberOfVideosWatched stays as it is.
    void AddNumberOfGoldVideosWatched(int n) { Add(StatKeys::NumberOfGoldVideosWatched, n); }
    // This and the next three also log an event and report the thresholds that their counter
    // passes.
    void AddNumberOfVideosWatched(int n);
    void AddNumberOfVideosClicked(int n);
    void AddNumberOfInterstitialsWatched(int n);
    void AddNumberOfInterstitialsClicked(int n);
    void AddNumberOfGoldPackagesBought(int n) { Add(StatKeys::NumberOfGoldPackagesBought, n); }
    void AddNumberOfIAPsPurchased(int n) { Add(StatKeys::NumberOfIAPsPurchased, n); }
    void AddGlobalProfitPerHour(const Currencies& change);
    void AddCashCollected(const Currencies& profit);
    // Pass 0 for a speedup that cost no gold: it is counted and reported as a speedup, but nothing
    // is added to the gold counters.
    void AddSpeedupExecuted(int goldSpent);
    void AddDaysPlayedStreak(int n) { Add(StatKeys::DaysPlayedStreak, n); }
    void ResetDaysPlayedStreak() { SetValue(StatKeys::DaysPlayedStreak, 0); }
    void AddNumberOfDailyBonusStreaksCompleted(int n);
    void AddNumberOfCurrencyMenuWatched(int n);
    void IncrementAllDailyQuestsAchieved() { Add(StatKeys::NumberOfTimesAllDailyQuestsCompleted, 1); }
    void AddIslandUnlocked();

    // Each use of gold also adds to the total.

    void AddGoldSpent(int n);
    void AddGoldSpent_GoldBuildings(int n);
    void AddGoldSpent_CashBuildings(int n);
    // Like the other inline methods of this group, it logs no event for its purpose, though the
    // growth of the total can still pass a threshold in AddGoldSpent.
    void AddGoldSpent_CraneQueue(int n) { AddGoldSpentOn(StatKeys::GoldSpent_CraneQueue, n); }
    void AddGoldSpent_Expansions(int n) { AddGoldSpentOn(StatKeys::GoldSpent_Expansions, n); }
    void AddGoldSpent_CashExchange(int n) { AddGoldSpentOn(StatKeys::GoldSpent_CashExchange, n); }
    void AddGoldSpent_ImmediateBuild(int n) { AddGoldSpentOn(StatKeys::GoldSpent_ImmediateBuild, n); }
    // Hiring and purchasing a crane also report the gold to analytics as spent virtual currency,
    // each under its own item name.
    void AddGoldSpent_CraneHire(int n);
    void AddGoldSpent_CranePurchase(int n);
    // Does its own sum because Add works with int, while this total is kept in 64 bits.
    void AddCashSpent_BulldozerQueue(std::int64_t n) {
        SetValue(StatKeys::CashSpent_BulldozerQueue, CashSpent_BulldozerQueue() + n);
    }

    /// Reports the thresholds passed of one table in the first session, and of the other in the second.
    void ReportEarlySession(const KVB::Analytics::ConversionTable& first, const KVB::Analytics::ConversionTable& second,
                            std::int64_t oldValue, std::int64_t newValue) const;

    // By template name: the copies that stand, and those of them that were bought with cash

    int NumberOf(std::string_view objectName) { return CountIn(StatKeys::NumberOf, objectName); }
    // OnTileBuilt calls this for whatever it counts, decorations included, so the table holds more
    // than buildings.
    void AddBuilding(std::string_view objectName) { AddIn(StatKeys::NumberOf, objectName, 1); }
    void RemoveBuilding(std::string_view objectName) { AddIn(StatKeys::NumberOf, objectName, -1); }
    int CashCount(std::string_view objectName) { return CountIn(StatKeys::CashCount, objectName); }
    // Does not raise NumberOf, which is kept apart and grows through AddBuilding.
    void AddCashBuilding(std::string_view objectName) { AddIn(StatKeys::CashCount, objectName, 1); }
    // OnTileDestroyed calls this without asking how the copy was paid for; the count stops at 0.
    void RemoveCashBuilding(std::string_view objectName) { AddIn(StatKeys::CashCount, objectName, -1); }
    // Not const, because GetDict may have to store an empty dictionary first. The same holds for
    // the other readers of these tables.
    int GetUniqueBuildingTypeCount();
    int GetTotalBuildingCount();

    /// The prototypes of all building templates.
    static std::vector<Handle<KVBBuilding>> AllBuildings();

    // Islands

    /// Once its grid has been read; `None` and null when it is unloaded.
    void SetCurrentCalvoria(Island island, const TALMOEngine::IsometricIsland* root);
    /// Nothing for an island that has never been loaded.
    std::optional<KVBIslandStats> GetIslandStats(Island island);
    // Empty as long as no island is loaded.
    std::optional<KVBIslandStats> GetCurrentIslandStats() { return GetIslandStats(_currentIsland); }
    // The three totals run over the records of all islands, not just the loaded one; an island
    // without a record adds nothing.
    int TotalNumberOfRoads() { return TotalOf(KVBIslandStats::RoadsKey); }
    int TotalNumberOfMaxLevelBuildings() { return TotalOf(KVBIslandStats::MaxLevelBuildingsKey); }
    int TotalNumberOfDecorations() { return TotalOf(KVBIslandStats::DecorationsKey); }
    void AddToCurrentIsland(std::string_view key, int amount);

    // Counts a tile only while its status is still Preview, so it has to be called before that
    // status changes. A tile that is being moved is ignored.
    void OnTileBuilt(TALMOEngine::GridTile& tile);
    // The tile must already have its new status, as `priorStatus` gives the one before; both
    // decide what is taken back.
    void OnTileDestroyed(TALMOEngine::GridTile& tile, TALMOEngine::GridTile::Status priorStatus);
    void OnRoadBuilt() { AddToCurrentIsland(KVBIslandStats::RoadsKey, 1); }
    void OnNewBlockUnlocked(TALMOEngine::IsometricGrid& grid, TALMOEngine::GridIndex origin,
                            TALMOEngine::GridSize size);

private:
    std::string GetStorageKey() const override { return "GameStats"; }
    TALMO::Storage::StorageLifecycle GetLifecycle() const override { return TALMO::Storage::StorageLifecycle::Game; }
    void OnNewGameState() override;
    void OnDeserialized() override;

    // The amount may be negative, as when a destroyed building gives back its cells. Unlike AddIn,
    // this does not stop at 0.
    void Add(std::string_view key, int amount) { SetValue(key, Count(key) + amount); }
    /// `event` may be empty.
    void AddAndReport(std::string_view key, int amount, std::string_view event,
                      const KVB::Analytics::ConversionTable& table);
    void AddGoldSpentOn(std::string_view key, int gold);
    Save::Dictionary& GetDict(std::string_view key);
    int CountIn(std::string_view key, std::string_view objectName);
    void AddIn(std::string_view key, std::string_view objectName, int amount);
    int TotalOf(std::string_view key);

    // A plain member and not one of the stored values, so it starts as None with each new object.
    Island _currentIsland = Island::None;
};
