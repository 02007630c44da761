/*
 * Drives the settings popups by tapping what a player would see, then checks what is left behind:
 * saved values, the running scene, the callbacks' answers or the addresses opened. The first three
 * tests share a city fixture, while the last two set up their own installation, so that its
 * configuration is in place before the game starts. A switch's label names its current state, so a
 * tap on "Music on" turns the music off.
 */
#include "CityTest.h"
#include "framework/storage/Storage.h"
#include "game/interface/settings/SettingsPopupRequests.h"
#include "game/shell/KVBSettings.h"
#include "support/Installation.h"

using namespace Support;
using KVBEnums::CloudStorageState;

namespace {

using SettingsTest = CityTest;

Save::Dictionary& City() {
    return TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
}

TEST_F(SettingsTest, ANewGameForgetsTheCityAndKeepsTheSwitches) {
    City().Set("Mayor", "old");
    TapOn("Settings");
    EXPECT_FALSE(Sees("CloudSave")) << "without a cloud";
    TapOn("\"Music on\"");
    TapOn("\"Notifications on\"");
    TapOn("\"New game\"");
    TapOn("\"OK\"");
    Playing::AwaitScene(*this, "Welcome");
    Playing::Play(*this);

    // City() is called anew here, so the lookup goes to the root in use after the new game has
    // started.
    EXPECT_EQ(City().Find("Mayor"), nullptr);
    TapOn("Settings");
    EXPECT_TRUE(Sees("\"Music off\"") && Sees("\"Sounds on\"") && Sees("\"Notifications off\""));
}

TEST_F(SettingsTest, ALanguageIsConfirmedAndThenLoadsTheSceneAnew) {
    Open(LanguagePopupRequest());
    Back();
    Open(LanguagePopupRequest());
    // The reloaded scene has the same name, so only this handle can tell a reload from a scene
    // that merely stayed.
    const Handle oldScene = Engine::Scenes::Find("Game");
    const Engine::Object& flags = *Engine::Object::Find("English")->Parent();
    EXPECT_EQ(std::ranges::count(flags.Children(), "English", &Engine::Object::Name), 1);

    TapOn("English");
    TapOn("\"OK\"");
    Playing::AwaitScene(*this, "Game");
    EXPECT_TRUE(oldScene.IsDestroyed());
}

TEST_F(SettingsTest, ACloudConflictTakesOneAnswerAndNoStrayTap) {
    // Both callbacks append, so a second answer would show as "cloudlocal".
    std::string answers;
    Open(CloudSaveConflictPopupRequest([&] { answers += "local"; }, [&] { answers += "cloud"; }, 7, 12));
    EXPECT_THAT(TextOf("CloudSaveConflictPopup"), testing::ContainsRegex("device Level 7 .*Cloud save Level 12"));
    Tap({640, 700});
    Settle();

    // The place is noted while the button still exists, because the tap on it follows the other
    // answer with no settling between them.
    const Vector2 local = Sight::Find("conflict_keep_local").at(0).area.Center();
    Playing::Tap(*this, "conflict_load_cloud");
    Tap(local);
    Settle();
    EXPECT_EQ(answers, "cloud");
    EXPECT_FALSE(PopupManager::Instance()->IsShowingPopup());
}

TEST(CloudSaveSwitch, AsksBeforeGoingOnAndThenReadsOn) {
    TemporaryFolder cloud;
    Installation machine;
    machine.Configure(fmt::format("cloud_folder = '{}'", cloud.Path().string()));
    const auto tapInTurn = [](HeadlessEngine& engine, std::initializer_list<std::string_view> texts) {
        Playing::StartToCity(engine);
        Playing::Tap(engine, "Settings");
        for (const std::string_view text : texts) {
            engine.Wait(0.7);
            Playing::Tap(engine, fmt::format("\"{}\"", text));
        }
        engine.Wait(0.7);
        return KVBSettings::Instance().CloudStorageState();
    };
    // Before the cloud has ever been read, it asks a second time.
    machine.Run([&](HeadlessEngine& engine) {
        KVBSettings::Instance().SetCloudStorageState(CloudStorageState::Deactivated);
        // "No" leaves the switch off, so the same label is there to be tapped again; "Yes" and
        // "OK" then get past both questions.
        EXPECT_EQ(tapInTurn(engine, {"Cloud save off", "No", "Cloud save off", "Yes", "OK"}),
                  CloudStorageState::Activated);
    });
    machine.Run([&](HeadlessEngine& engine) {
        // Switching off takes one tap and no question. Switching on now needs "Yes" alone, and the
        // last tap leaves the state off.
        EXPECT_EQ(tapInTurn(engine, {"Cloud save on", "Cloud save off", "Yes", "Cloud save on"}),
                  CloudStorageState::Deactivated);
    });
}

TEST(RateButton, IsThereOnlyWhereThereIsAPageToRateTheGameOn) {
    for (const bool hasPage : {false, true}) {
        Installation machine;
        if (hasPage)
            machine.Configure("[links]\nstore_app_page = 'https://store.example/app'\n");
        machine.Run([&](HeadlessEngine& engine) {
            Playing::StartToCity(engine);
            Playing::Tap(engine, "Settings");
            engine.Wait(0.7);
            ASSERT_EQ(!Sight::Find("\"Rate the game\"").empty(), hasPage);
            if (!hasPage)
                return;
            Playing::Tap(engine, "\"Rate the game\"");
            engine.Wait(0.7);
            EXPECT_THAT(engine.window.openedAddresses,
                        testing::ElementsAre("https://store.example/app?id=net.orvane.calvoria"));
        });
    }
}

} // namespace
