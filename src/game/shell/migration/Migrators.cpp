/*
 * Holds the migrations and the ordered table through which the `Migrator` reaches them. Each
 * function edits the storages' dictionaries in place. The table's order is part of the save
 * format, since a save stores only how many entries it has seen: new ones belong at the end, and
 * none may be moved or taken out.
 */
#include "game/shell/migration/Migrators.h"

#include "framework/utilities/ExtensionMethods.h"
#include "framework/utilities/IDictionaryExtensions.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

#include <fmt/format.h>

// Keys and island names are spelled out: they are those of the old saves, whatever the game calls them by now.
namespace KVBMigrator {
namespace {

using namespace TALMO::Core::IDictionaryExtensions;
using Save::DictionaryPtr;

/// Null unless there is a dictionary under the key.
DictionaryPtr Nested(const Save::Dictionary& parent, std::string_view key) {
    return WEXA::ExtensionMethods::GetValue<DictionaryPtr>(parent, key, nullptr);
}

// Moves each stamp from the UTC scale to the game's own, keeping its distance from the present. If
// it is 1000 s in UTC and 300 s in game time, a stamp of 1060 becomes 360, still 60 s ahead.
void MigratorToVersion1(const Storages& storages) {
    constexpr double SecondsPerTick = 1e-7;
    const std::int64_t now = Platform::Get<Platform::Clocks>().UtcNow().Ticks();
    const DictionaryPtr timing = storages.game.GetDictionary("Timing");
    // With `now` at 1000 s, a base of 200 s and a start at 900 s, game time is 300 s. Without a
    // start it defaults to `now`, which leaves just the base.
    const Decimal gameTicks = Decimal(now) + GetLong(*timing, "BaseTime") - GetLong(*timing, "StartTicks", now);

    for (const std::string island :
         {"GoneGreenlands", "BountyBreeze", "DesertShore", "JungleSlush", "RoughRocks", "LagoonAtoll"}) {
        const DictionaryPtr grid = Nested(storages.game.Root(), island + "Grid");
        if (!grid)
            continue;
        for (const auto& [tileKey, entry] : *grid) {
            // The grid supplies only the keys. A tile's data lies beside it in the root: key 3 of
            // BountyBreeze is found under "BountyBreezeGrid_Tile(3)".
            const DictionaryPtr tile =
                Nested(storages.game.Root(), fmt::format("{0}{1}_Tile({2})", island, "Grid", tileKey));
            const Save::Value stamp = tile ? Get(*tile, "profitTimestamp") : Save::Value();
            if (!stamp.Is<double>())
                continue;
            tile->Set("profitTime", stamp.As<double>() - static_cast<double>(now) * SecondsPerTick +
                                        gameTicks.ToDouble() * SecondsPerTick);
            // Without the old stamp, a repeated run finds nothing to shift a second time.
            tile->Remove("profitTimestamp");
        }
    }
}

void MigratorToVersion2(const Storages& storages) {
    const DictionaryPtr stats = Nested(*storages.game.GetDictionary("GameStats"), "dictionary");
    // The new key marks the stats as already corrected, so nothing is subtracted twice.
    if (!stats || stats->Contains("GoldSpent_CashBuildings2"))
        return;
    // Takes the exchange's share out of the total: 500 with 120 for the exchange leaves 380.
    // Widened first, since the difference of two 32-bit numbers may not fit into 32 bits.
    const std::int64_t spent =
        std::int64_t{GetInt(*stats, "GoldSpent_CashBuildings")} - GetInt(*stats, "GoldSpent_CashExchange");
    stats->Set("GoldSpent_CashBuildings2", static_cast<std::int32_t>(spent));
    stats->Remove("GoldSpent_CashBuildings");
}

void MigratorToVersion3(const Storages& storages) {
    // Level 99 gives false and level 100 true; a missing level counts as 1. `TryAdd` leaves a
    // value that is already there.
    if (const DictionaryPtr state = Nested(*storages.game.GetDictionary("GameState"), "dictionary"))
        state->TryAdd("UseGeneratedLevelSystem", GetInt(*state, "Level", 1) >= 100);
}

void MigratorToVersion4(const Storages& storages) {
    Save::Value node = storages.game.GetDictionary("FestivalSystemManager");
    // Walks down one key at a time to the list of activities, and leaves the save alone if a key
    // on the way is absent.
    for (const char* key : {"FestivalDirector", "CurrentFestival", "CurrentPhase", "FestivalActivities"}) {
        const DictionaryPtr parent = node.As<DictionaryPtr>();
        if (!parent->Contains(key))
            return;
        node = parent->At(key);
    }
    // An activity without a base key reads as empty text and stays.
    std::erase_if(*node.As<Save::ListPtr>(), [](const Save::Value& activity) {
        return Get(*activity.As<DictionaryPtr>(), "FestivalActivityBaseKey", "") == "funFairFestival1_building_intro";
    });
}

void MigratorToVersion5(const Storages& storages) {
    // Needs no test for new players: a fresh installation starts at the current version and never
    // runs this.
    storages.game.GetDictionary("KVBExpansionCostProperties")->Set("FeatureEnabled", false);
}

void MigratorToVersion6(const Storages& storages) {
    // The flag is read from the Forever storage, but the state goes into the Player storage.
    // Without the flag nothing is written.
    if (GetBoolean(storages.forever.Root(), "HasLoadedCloudSave"))
        storages.player.Root().Set("CloudStorageState", 0);
}

constexpr std::array<IMigrator, 6> All{{
    {"MigratorToVersion1", "Profit times were in UTC seconds instead of game time.", MigratorToVersion1},
    {"MigratorToVersion2", "Gold spent on the cash exchange also counted as spent on cash buildings.",
     MigratorToVersion2},
    {"MigratorToVersion3", "The level cap is only for players below level 100.", MigratorToVersion3},
    {"MigratorToVersion4", "The festival building's introduction was removed.", MigratorToVersion4},
    {"MigratorToVersion5",
     "New expansion costs have been added. These should only be enabled for new players. This migration disables the "
     "feature for existing players.",
     MigratorToVersion5},
    {"MigratorToVersion6", "Cloud saving became a setting.", MigratorToVersion6},
}};

} // namespace

std::span<const IMigrator> Migrators() {
    return All;
}

} // namespace KVBMigrator
