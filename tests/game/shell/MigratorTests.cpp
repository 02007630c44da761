/*
 * Checks how stored data is brought up to the current version, 6, and what happens when that
 * fails. The first tests write old records straight into the storage roots, call Migrate and read
 * the results back from the same roots. The last one goes through two runs of one installation,
 * because it compares the files on disk before and after a start that is refused.
 */
#include "framework/storage/Storage.h"
#include "game/shell/migration/Migrator.h"
#include "support/EngineTest.h"
#include "support/Installation.h"
#include "support/Playing.h"

namespace {

using namespace KVBMigrator::Migrator;
using Save::NewDictionary;
using TALMO::Storage::Storage;
using enum TALMO::Storage::StorageLifecycle;

Save::Dictionary& Root(TALMO::Storage::StorageLifecycle lifecycle) {
    return Storage::Get(lifecycle)->Root();
}

// Buries the activities at FestivalDirector, CurrentFestival, CurrentPhase, FestivalActivities.
// Any value is accepted, which lets the failure test pass a text where a list belongs.
Save::Value Festival(Save::Value activities) {
    const auto phase = NewDictionary({{"FestivalActivities", activities}});
    return NewDictionary(
        {{"FestivalDirector", NewDictionary({{"CurrentFestival", NewDictionary({{"CurrentPhase", phase}})}})}});
}

using Migrator = Support::EngineTest;

TEST_F(Migrator, LeavesAFreshInstallationAlone) {
    Migrate();
    EXPECT_EQ(MigrationVersion(), 6);
    EXPECT_TRUE(Root(Game).empty());
}

TEST_F(Migrator, BringsTheOldestSaveUpToDateAndCanRunTwice) {
    const auto activity = [](const char* key) { return NewDictionary({{"FestivalActivityBaseKey", key}}); };
    // Ticks are 100 nanoseconds, so the factor 1e-7 gives seconds. The tile is due 30 seconds from
    // now, and the game below started 100 seconds ago; counted from that start, the migrated time
    // is 30 + 100 = 130.
    const auto tile = NewDictionary({{"profitTimestamp", static_cast<double>(clocks.utcNow.Ticks()) * 1e-7 + 30}});
    // The spending on the exchange is taken out of the old total: 120 - 20 = 100 under the new
    // key.
    const auto stats = NewDictionary({{"GoldSpent_CashBuildings", 120}, {"GoldSpent_CashExchange", 20}});
    const auto state = NewDictionary({{"Level", 100}});
    const auto activities = Save::NewList({activity("a"), activity("funFairFestival1_building_intro"), activity("b")});
    Root(Forever).Set("HasLoadedCloudSave", true);
    // The variables above share their dictionaries with this tree, so the checks can read the
    // migrated values through them.
    Root(Game) = {{"Timing", NewDictionary({{"StartTicks", clocks.utcNow.AddSeconds(-100).Ticks()}})},
                  {"DesertShoreGrid", NewDictionary({{"3,4", "Bakery"}})},
                  {"DesertShoreGrid_Tile(3,4)", tile},
                  {"GameStats", NewDictionary({{"dictionary", stats}})},
                  {"GameState", NewDictionary({{"dictionary", state}})},
                  {"FestivalSystemManager", Festival(activities)}};

    Migrate();
    // Sends the already migrated data through all the steps again. A step that isn't repeatable
    // would show here, for instance by subtracting the 20 twice.
    SetMigrationVersion(0);
    Migrate();

    EXPECT_EQ(MigrationVersion(), 6);
    EXPECT_NEAR(tile->At("profitTime").As<double>(), 130, 0.001);
    EXPECT_FALSE(tile->Contains("profitTimestamp") || stats->Contains("GoldSpent_CashBuildings"));
    EXPECT_EQ(stats->At("GoldSpent_CashBuildings2"), 100);
    EXPECT_EQ(state->At("UseGeneratedLevelSystem"), true);
    EXPECT_EQ(activities->size(), 2);
    EXPECT_EQ(Storage::Get(Game)->GetDictionary("KVBExpansionCostProperties")->At("FeatureEnabled"), false);
    EXPECT_EQ(Root(Player).At("CloudStorageState"), 0);
}

TEST_F(Migrator, NamesTheMigrationThatFailsAndKeepsTheVersion) {
    SetMigrationVersion(3);
    Root(Game).Set("FestivalSystemManager", Festival("not a list"));
    EXPECT_THAT(Migrate,
                testing::ThrowsMessage<Error>(testing::HasSubstr("'MigratorToVersion4' failed! currentVersion=3->4")));
    // The version must stay at the last step that succeeded, so that the failed step is tried
    // again next time.
    EXPECT_EQ(MigrationVersion(), 3);

    // A number above 6, a number in range but stored as a 64-bit integer, and an empty value: the
    // type counts as well as the value.
    for (const Save::Value& corrupted : {Save::Value(7), Save::Value(std::int64_t{3}), Save::Value()}) {
        Root(Forever).Set("_migration_version_", corrupted);
        EXPECT_THAT(Migrate, testing::ThrowsMessage<Error>(testing::HasSubstr("has been corrupted")));
    }
}

TEST(FailedMigration, TellsThePlayerAndEndsTheGameWithTheSavesUntouched) {
    Support::Installation installation;
    installation.Run([](Support::HeadlessEngine&) {
        // One above the current version, which makes the next start fail.
        SetMigrationVersion(7);
        Storage::SaveAll();
    });
    installation.Run([](Support::HeadlessEngine& engine) {
        const Platform::Path folder = engine.files.DataFolder() / "Storage";
        const std::string before = engine.files.Read(folder / "Data1");
        engine.log.Allow("Migration failed!");
        App::Start();
        engine.Wait(1);
        // Shut down before the checks, so that anything written on the way out is part of the
        // comparison too.
        Engine::Application::Shutdown();

        EXPECT_EQ(engine.window.shownErrors.size(), 1);
        EXPECT_NE(Engine::Application::ExitCode(), 0);
        EXPECT_EQ(engine.files.Read(folder / "Data1"), before);
        EXPECT_FALSE(engine.files.Exists(folder / "Player"));
    });
}

} // namespace
