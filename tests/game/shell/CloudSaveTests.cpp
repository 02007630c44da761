/*
 * Plays whole sessions against a cloud save kept in a temporary folder and checks which city
 * survives. The first test puts the conflict rules to work on their own; the others run one
 * installation several times, so that each run starts from what the last one left on disk. Most
 * put a record in the cloud, connect the folder through the configuration and then play. The value
 * under "Mayor" tells whose city is loaded, and the next start tells whether that lasted.
 */
#include "base/save/SaveCodec.h"
#include "engine/scene/ComponentIndex.h"
#include "framework/storage/Storage.h"
#include "game/economy/KVBGameState.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/cloud/GameSceneCloudSaveResolver.h"
#include "game/shell/cloud/StorageController.h"
#include "game/shell/startup/KVBLoadingScreen.h"
#include "packages/ferrow_analytics/Utilities.h"
#include "packages/save_game/SaveFile.h"
#include "platform/Services.h"
#include "platform/services/Spinner.h"
#include "support/Installation.h"
#include "support/Playing.h"

namespace {

using namespace Support;
using Save::NewDictionary;
using TALMO::Storage::Storage;
using Solution = ConflictResolver::ConflictSolution;

TEST(ConflictResolver, AppliesTheFirstRuleThatHolds) {
    struct Case {
        Save::Dictionary cloud;
        bool isNewInstall;
        Solution expected;
    };
    const Save::Value city = NewDictionary();
    // Several cases fit more than one rule, which fixes the order. The second would be PickCloud
    // on a new installation, but its version is refused first: 2.10 is above 2.9.2 when the parts
    // are compared as numbers. The sixth comes from another installation, yet an equal state means
    // that there is nothing to resolve.
    const std::vector<Case> cases{
        {{{"GameVersion", "2.9.2.0"}, {"SaveStateGuid", "state"}}, false, Solution::InvalidGameVersion},
        {{{"GameVersion", "2.10"}, {"Game", city}, {"SaveGuid", "g"}}, true, Solution::InvalidGameVersion},
        {{{"Game", city}, {"SaveGuid", "g"}}, true, Solution::PickCloud},
        {{{"Game", city}, {"SaveGuid", ""}}, true, Solution::AskPlayer},
        {{{"SaveGuid", "g"}}, true, Solution::AskPlayer},
        {{{"SaveStateGuid", "state"}, {"InstallGuid", "there"}}, false, Solution::None},
        {{{"SaveStateGuid", "older"}, {"InstallGuid", "here"}}, false, Solution::PickLocal},
        {{{"GameVersion", "2.9.2"}, {"Game", city}, {"SaveGuid", "g"}}, false, Solution::AskPlayer},
    };
    for (const Case& c : cases) {
        const LocalGameState local{GameVersion::Parse("2.9.2"), "state", "here", c.isNewInstall};
        // The message gives the index of the failing case, worked out from its address, so the
        // loop must go by reference.
        EXPECT_EQ(ConflictResolver::Resolve(local, CloudGameState::From(c.cloud)), c.expected) << &c - cases.data();
    }
}

// Keeps each change in order, so that a test can demand exactly one showing and one hiding.
struct SpinnerWitness final : Platform::Spinner {
    void SetShown(bool isShown) override { shown.push_back(isShown); }
    std::vector<bool> shown;
};

class CloudSave : public testing::Test {
protected:
    // Looked up anew at each call, so that no test holds on to a root across a change of city.
    static Save::Dictionary& City() { return Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root(); }
    static GameSceneCloudSaveResolver& Resolver() { return *Engine::Find<GameSceneCloudSaveResolver>(); }

    void Connect() { machine.Configure(fmt::format("cloud_folder = '{}'", cloud.Path().string())); }
    // The fixed identifiers make the record look like the work of another installation. The city
    // may be null, for a record that has everything but a city.
    void PutInCloud(const Save::Value& city, const char* version = "2.9.2") {
        const auto record = NewDictionary({{"Game", city},
                                           {"GameVersion", version},
                                           {"SaveGuid", "theirs"},
                                           {"SaveStateGuid", "s"},
                                           {"InstallGuid", "there"}});
        Platform::PosixFiles(cloud.Path()).Write(File(), Save::DictToString(record));
    }
    Platform::Path File() const { return cloud.Path() / "CloudSave"; }
    // The decoded record is dereferenced unchecked, so the file must be there and readable.
    CloudGameState InCloud(HeadlessEngine& engine) const {
        return CloudGameState::From(*Save::StringToDict(engine.files.Read(File())));
    }

    /// Plays on three days, so that the local save's file number is above the cloud's.
    void BuildLocalCity() {
        for (int day = 0; day < 3; ++day) {
            machine.Run([](HeadlessEngine& engine) {
                Playing::StartToCity(engine);
                City().Set("Mayor", "local");
            });
            // The date moves on between runs, not within one, so each session falls on its own
            // day.
            machine.options.now = machine.options.now.AddDays(1);
        }
    }

    // Starts the game afresh, so the mayor comes from what was stored and not from memory. It also
    // demands that the cloud save counts as loaded, even where the local city is expected.
    void ExpectMayorAtNextStart(const char* mayor) {
        machine.Run([&](HeadlessEngine& engine) {
            Playing::StartToCity(engine);
            EXPECT_EQ(City().At("Mayor"), mayor);
            EXPECT_TRUE(StorageController::HasLoadedCloudSave());
        });
    }

    // Its version of 1 is below what three days of local play reach. A cloud city that is merely
    // written under its own number would lose to the local files at the next start.
    const Save::Value cloudCity = NewDictionary({{"Mayor", "cloud"}, {"~Version~", std::int64_t{1}}});
    TemporaryFolder cloud;
    Installation machine;
};

TEST_F(CloudSave, ANewInstallationTakesItWithoutAsking) {
    PutInCloud(cloudCity);
    Connect();
    ExpectMayorAtNextStart("cloud");
}

TEST_F(CloudSave, TheAnalyticsHearOfTheSaveThatIsTakenOver) {
    PutInCloud(cloudCity);
    Connect();
    machine.Run([](HeadlessEngine& engine) {
        Playing::StartToCity(engine);
        // Pausing saves the library's file.
        engine.Post(Platform::Events::Minimized{true});
        engine.Step();
        // The properties lie in a dictionary inside another of the same name, so both steps are
        // needed.
        const auto properties =
            SaveGame::SaveFile::LoadOrNew(FerrowAnalyticsPackage::Internal::Utilities::SaveFilePath())
                .Root()
                .GetStorageDict("UserProperties")
                .GetStorageDict("UserProperties");
        EXPECT_EQ(properties.GetStorageDict("savegame_id").Get("StringValue", std::string()), "theirs");
    });
}

TEST_F(CloudSave, APushCarriesTheCityToAnotherMachine) {
    Connect();
    machine.Run([this](HeadlessEngine& engine) {
        Playing::StartToWelcome(engine);
        // On the title screen a save must not reach the cloud, since no city is being played.
        StorageController::SaveAll();
        EXPECT_FALSE(engine.files.Exists(File())) << "outside the city";

        Playing::Play(engine);
        City().Set("Mayor", "traveller");
        KVBGameState::Instance()->Persistent().Set("Level", 7);
        // Nothing asks for a save here: within these 61 seconds the game has to push by itself.
        engine.Wait(61);
        const CloudGameState pushed = InCloud(engine);
        EXPECT_EQ(pushed.PlayerLevel, 7);
        EXPECT_EQ(pushed.SaveGuid, StorageController::CloudStorage().SaveGuid());
        EXPECT_EQ(ConflictResolver::Resolve(StorageController::CloudStorage().GetLocalGameState(), pushed),
                  Solution::None);
    });

    Installation other;
    other.options.seed = 2;
    other.Configure(fmt::format("cloud_folder = '{}'", cloud.Path().string()));
    other.Run([](HeadlessEngine& engine) {
        Playing::StartToCity(engine);
        EXPECT_EQ(City().At("Mayor"), "traveller");
        EXPECT_EQ(KVBGameState::Instance()->Level(), 7);
    });
}

TEST_F(CloudSave, ChosenOverAnOlderCityItIsStillThereAfterARestart) {
    BuildLocalCity();
    PutInCloud(cloudCity);
    Connect();
    machine.Run([this](HeadlessEngine& engine) {
        Playing::StartToCity(engine);
        ASSERT_EQ(StorageController::CloudStorage().LastResolutionResult(), Solution::AskPlayer);
        // While the player has not chosen, a push would overwrite the very city that is on offer.
        EXPECT_FALSE(StorageController::CloudStorage().CanPush());

        // The handle stays with the old scene, so the test can tell its end from the arrival of a
        // new scene of the same name.
        const Handle oldScene = Engine::Scenes::Find("Game");
        // Installed only now, so that it sees the change of city and nothing of the start.
        const auto& spinner = Platform::Install<Platform::Spinner, SpinnerWitness>();
        Resolver().AskPlayerPickCloud();
        // What the old city writes in its last frame must not reach the new one.
        City().Set("Mayor", "local");
        engine.Wait(1);
        EXPECT_TRUE(oldScene.IsDestroyed() && Engine::Scenes::Find("Game"));
        EXPECT_THAT(spinner.shown, testing::ElementsAre(true, false));
        EXPECT_EQ(StorageController::CloudStorage().SaveGuid(), "theirs");
        EXPECT_EQ(InCloud(engine).InstallGuid, "there") << "nothing is pushed on the way";
    });
    ExpectMayorAtNextStart("cloud");
}

TEST_F(CloudSave, ChosenWhileTheNewestLocalCityCannotBeReadItIsSavedBesideThatFile) {
    BuildLocalCity();
    PutInCloud(cloudCity);
    Connect();
    // The three days of local play number their files up to 3, which makes this the newest.
    const Platform::Path newest = machine.options.dataFolder / "Storage/Player/Game/Data3";
    const std::string before = Platform::PosixFiles(machine.options.dataFolder).Read(newest);
    machine.Run([&](HeadlessEngine& engine) {
        engine.log.Allow("Unable to load dictionary to " + newest.string());
        // Must come before the start, so that the game never gets to read its newest city. The
        // test's own reads use a separate PosixFiles and are not affected.
        engine.files.MakeUnreadable(newest, Platform::FileProblem::AccessDenied);
        Playing::StartToCity(engine);
        Playing::Tap(engine, "conflict_load_cloud");
        engine.Wait(1);
    });
    EXPECT_EQ(Platform::PosixFiles(machine.options.dataFolder).Read(newest), before);
    ExpectMayorAtNextStart("cloud");
}

TEST_F(CloudSave, KeepingTheLocalCityPushesItAtOnce) {
    BuildLocalCity();
    PutInCloud(cloudCity);
    Connect();
    machine.Run([this](HeadlessEngine& engine) {
        Playing::StartToCity(engine);
        Playing::Tap(engine, "conflict_keep_local");
        // There is no wait after the tap, so the push must be done by the time that Tap returns.
        EXPECT_EQ(InCloud(engine).SaveGame->At("Mayor"), "local");
    });
}

TEST_F(CloudSave, OneWithoutACityCannotReplaceTheLocalOne) {
    BuildLocalCity();
    // The record carries a version and identifiers but null for its city, so choosing it must
    // leave the local one in place.
    PutInCloud(nullptr);
    Connect();
    machine.Run([](HeadlessEngine& engine) {
        Playing::StartToCity(engine);
        Playing::Tap(engine, "conflict_load_cloud");
        engine.Wait(1);
    });
    ExpectMayorAtNextStart("local");
}

TEST_F(CloudSave, SwitchedOnInANewGameItWaitsUntilThatCityIsGone) {
    PutInCloud(cloudCity);
    Connect();
    machine.Run([](HeadlessEngine& engine) {
        // Switched off before the start, so that the new game begins without meeting the cloud
        // save.
        KVBSettings::Instance().SetCloudStorageState(KVBEnums::CloudStorageState::Deactivated);
        KVBLoadingScreen::MarkNewGame();
        Playing::StartToCity(engine);

        KVBSettings::Instance().SetCloudStorageState(KVBEnums::CloudStorageState::Activated);
        // Writes the mayor in every frame until the scene is gone, so that a cloud city taken over
        // too early would be overwritten and show as "local" at the next start.
        for (; Engine::Scenes::Find("Game"); engine.Step())
            City().Set("Mayor", "local");
        Playing::AwaitScene(engine, "Welcome");
        Playing::Play(engine);
    });
    ExpectMayorAtNextStart("cloud");
}

TEST_F(CloudSave, OneFromANewerVersionIsReportedAndLeftAlone) {
    PutInCloud(cloudCity, "2.9.3");
    Connect();
    machine.Run([this](HeadlessEngine& engine) {
        const std::string before = engine.files.Read(File());
        Playing::StartToCity(engine);
        EXPECT_THAT(Sight::Find("\"Update needed\""), testing::SizeIs(1));
        Playing::Tap(engine, "\"OK\"");
        // An explicit save after the message is the hardest try: the newer record must still be
        // unchanged.
        StorageController::SaveAll();
        EXPECT_EQ(engine.files.Read(File()), before);
        EXPECT_FALSE(City().Contains("Mayor") || StorageController::HasLoadedCloudSave());
    });
}

TEST_F(CloudSave, OneThatCannotBeReadIsNotOverwrittenAndIsPulledAgain) {
    // A folder where the file should be makes reading fail, while the path itself exists.
    std::filesystem::create_directory(File());
    Connect();
    machine.Run([this](HeadlessEngine& engine) {
        Playing::StartToCity(engine);
        std::filesystem::remove(File());
        // The cloud is readable again in mid-session, but this run has not loaded it and so must
        // not write over it. Only the next start pulls it and finds the conflict.
        PutInCloud(cloudCity);
        const std::string before = engine.files.Read(File());
        StorageController::SaveAll();
        EXPECT_EQ(engine.files.Read(File()), before);
        EXPECT_FALSE(StorageController::HasLoadedCloudSave());
    });
    machine.Run([](HeadlessEngine& engine) {
        Playing::StartToWelcome(engine);
        EXPECT_EQ(StorageController::CloudStorage().LastResolutionResult(), Solution::AskPlayer);
    });
}

TEST_F(CloudSave, SwitchingItOffDuringASignInDoesNotHoldUpTheGame) {
    Connect();
    machine.Run([](HeadlessEngine& engine) {
        // Started by hand and stepped once, because the usual helpers would play on past the
        // sign-in. The assertion below makes sure that it is still under way; otherwise the test
        // would prove nothing.
        App::Start();
        engine.Step();
        ASSERT_FALSE(StorageController::Initialized());
        KVBSettings::Instance().SetCloudStorageState(KVBEnums::CloudStorageState::Deactivated);
        Playing::Tap(engine, "Accept");
        Playing::Play(engine);
        EXPECT_FALSE(StorageController::CloudStorage().Authenticated());
    });
}

} // namespace
