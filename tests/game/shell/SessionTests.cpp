/*
 * Checks what lasts and what ends across restarts, pauses and returns to the welcome screen. Tests
 * that need a restart run an installation several times, each run with a new engine over the same
 * stored data. The Session tests start in the city and use Away and Wait to let time pass, then
 * look at storage, the active scene or the frame rate.
 */
#include "base/text/Text.h"
#include "framework/localization/Localization.h"
#include "framework/storage/Storage.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/lifecycle/FPSLimiter.h"
#include "game/shell/lifecycle/KVBAutoSaver.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"
#include "game/shell/loading/WelcomeSceneRequest.h"
#include "game/shell/startup/KVBLoadingScreen.h"
#include "support/EngineTest.h"
#include "support/Installation.h"
#include "support/Playing.h"

namespace {

using namespace Support;
using TALMO::Storage::Storage;
using enum TALMO::Storage::StorageLifecycle;
namespace Localization = KVB::Translation::Localization;

TEST(Settings, SurviveARestartAndAnUnknownLanguageFallsBackWithoutBeingForgotten) {
    Installation installation;
    installation.Run([](HeadlessEngine& engine) {
        Playing::StartToCity(engine);
        KVBSettings::Instance().SetMusicEnabled(false);
        KVBSettings::Instance().SetCultureIdentifier("Klingon");
    });
    installation.Run([](HeadlessEngine& engine) {
        // Falling back to English while starting must not pass for a choice by the player, so any
        // raised event fails the test.
        KVBSettings::Instance().LanguageChanged += [] { ADD_FAILURE() << "no language was chosen"; };
        Playing::StartToWelcome(engine);
        EXPECT_EQ(Localization::CurrentCulture()->Identifier, "English");
        // The stored name stays as it was, although English is in use.
        EXPECT_EQ(KVBSettings::Instance().CultureIdentifier(), "Klingon");
        // Music is recognised by its looping; with the setting off, nothing that was played may
        // loop.
        EXPECT_TRUE(std::ranges::none_of(engine.audio.played, &FakeAudio::Playing::loops));
        // Each of the two runs passed the welcome screen once.
        EXPECT_EQ(Storage::Get(Player)->GetDictionary("LoadingScreen")->At("LoadingSceenShowCount"), 2);
    });
}

TEST(Settings, TheChosenLanguageSurvivesARestartAndOutranksTheDevices) {
    // Both languages point to the same texts, so only the number format tells them apart: 1234
    // reads 1,234 in English and 1.234 in German. The substitution is repeated in each run because
    // every run gets its own engine.
    const auto startWithTwoLanguages = [](HeadlessEngine& engine) {
        engine.files.Substitute("Localization/Cultures.xml", R"(<Cultures>
            <Culture><Identifier>English</Identifier><Name>en-US</Name><TextAsset>text/en</TextAsset></Culture>
            <Culture><Identifier>German</Identifier><Name>de-DE</Name><TextAsset>text/en</TextAsset></Culture>
        </Cultures>)");
        Playing::StartToCity(engine);
        return Localization::Integer(1234).Translate();
    };
    Installation installation;
    installation.Run([&](HeadlessEngine& engine) {
        EXPECT_EQ(startWithTwoLanguages(engine), "1,234");
        for (const char* control : {"Settings", "Language", "German", "\"OK\""}) {
            Playing::Tap(engine, control);
            engine.Wait(0.7);
        }
    });
    installation.Run([&](HeadlessEngine& engine) { EXPECT_EQ(startWithTwoLanguages(engine), "1.234"); });
}

TEST(WelcomeScreen, ShowsTheFriendCodeAndOnlyTheLinksThatHaveAnAddress) {
    Installation installation;
    installation.Configure("links.privacy_policy = 'https://example.org/privacy'");
    installation.Run([](HeadlessEngine& engine) {
        // Without the controls and the turn of direction that the server sent along, and with its tag as it stands.
        Storage::Get(Player)->Root().Set("userKey", "\u202EAB12\aCD\x1b<color=#FF0000>");
        Playing::StartToWelcome(engine);
        EXPECT_THAT(Sight::Find("\"Your friend code: AB12CD<color=#FF0000>\""), testing::SizeIs(1));
        // Only the privacy policy was configured, so the other links must not have been created.
        EXPECT_EQ(Engine::Object::Find("Links")->ChildCount(), 1);
        Playing::Tap(engine, "\"Privacy policy\"");
        EXPECT_THAT(engine.window.openedAddresses, testing::ElementsAre("https://example.org/privacy"));
    });
}

TEST(DamagedSave, ATutorialOrDailyRewardsRecordThatIsNoDictionaryStartsAfreshAndTheCityLoads) {
    Installation installation;
    installation.Run([](HeadlessEngine& engine) {
        Playing::StartToCity(engine);
        engine.Wait(2);
    });
    installation.Run([](HeadlessEngine& engine) {
        engine.log.Allow("is not a dictionary, and starts afresh.");
        Playing::StartToWelcome(engine);
        // Damaged after the welcome screen has come up and before Play, which loads the city and
        // reads these records. The number and the list are two different kinds of value that are
        // not dictionaries.
        Storage::Get(Game)->Root().Set("TutorialManager", 7);
        Storage::Get(Game)->Root().Set("DailyRewardsManager", Save::NewList({1, 2}));
        Playing::Play(engine);
        // Counts the error lines that name the key. Exactly one is wanted for each: none would
        // hide the loss, and more would mean that the record was not replaced the first time.
        const auto damaged = [&](std::string_view key) {
            return std::ranges::count_if(engine.log.Lines(), [&](const LogCapture::Line& line) {
                return line.level == Log::Level::Error && Text::Contains(line.text, std::string(key));
            });
        };
        EXPECT_EQ(damaged("TutorialManager"), 1);
        EXPECT_EQ(damaged("DailyRewardsManager"), 1);
        EXPECT_TRUE(Storage::Get(Game)->GetDictionary("TutorialManager"));
    });
}

class Session : public EngineTest {
protected:
    void SetUp() override { Playing::StartToCity(*this); }
};

TEST_F(Session, SavesEveryMinuteAndAfterTellingOfAPause) {
    Wait(61);
    EXPECT_LT((clocks.utcNow - Storage::Get(Game)->UpdateTimestamp()).TotalSeconds(), 5);

    // Writes at the moment the pause is announced. The mark reaches the file only if the save
    // comes after this event, which is the order under test.
    KVBAutoSaver::Instance()->LeaveGame += [] { Storage::Get(Game)->Root().Set("LastWords", true); };
    // Inside the fixture the plain name Session means the test class, so the lifecycle is spelled
    // out in full.
    Storage::Get(TALMO::Storage::StorageLifecycle::Session)->Root().Set("Fleeting", true);
    Away(10);
    EXPECT_THAT(files.Read(files.DataFolder() / "Storage/Player/Game/Data1"), testing::HasSubstr("LastWords"));
    EXPECT_FALSE(Storage::Get(TALMO::Storage::StorageLifecycle::Session)->Root().Contains("Fleeting"));
}

TEST_F(Session, IsNotRestartedAfterAPauseThatBeganInACriticalProcess) {
    // Serves only as an identity: the restarter is given its address and the event is never
    // raised.
    const Event<> process;
    KVBSessionRestarter::Instance()->RegisterCriticalProcess(&process);
    Away(5000);
    // The process ends only after the return, and still no restart may follow. What counts is that
    // it was running when the pause began; the second pause of the same length begins without it
    // and leads to the welcome screen.
    KVBSessionRestarter::Instance()->UnregisterCriticalProcess(&process);
    Wait(1);
    EXPECT_FALSE(KVB::Loader::IsLoading());

    Away(5000);
    Playing::AwaitScene(*this, "Welcome");
}

TEST_F(Session, ANewGameDeletesTheCityOnce) {
    // Marks the current city, goes through the welcome screen back into the game and tells whether
    // the mark is still there.
    const auto survivesTheWelcomeScreen = [this] {
        Storage::Get(Game)->Root().Set("OldCity", true);
        KVB::Loader::LoadScene(std::make_shared<KVB::WelcomeSceneRequest>());
        Playing::AwaitScene(*this, "Welcome");
        Playing::Play(*this);
        return Storage::Get(Game)->Root().Contains("OldCity");
    };
    KVBLoadingScreen::MarkNewGame();
    EXPECT_FALSE(survivesTheWelcomeScreen());
    // No new game was marked this time, so the first pass must have used up the mark.
    EXPECT_TRUE(survivesTheWelcomeScreen());
}

TEST_F(Session, RunsFastOnlyWhileALivingRequesterAsks) {
    const Event<> one;
    auto other = std::make_unique<Event<>>();
    const Handle<FPSLimiter> limiter = FPSLimiter::Instance();
    limiter->PushUnlimitedFPSRequest(&one);
    // Asked twice but withdrawn once below. If requests were added up, this one would still hold
    // the rate at 60 in the end.
    limiter->PushUnlimitedFPSRequest(&one);
    limiter->PushUnlimitedFPSRequest(other.get());
    limiter->PopUnlimitedFPSRequest(&one);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    // Destroyed without withdrawing its request. The limiter has to notice that by itself, and the
    // step gives it a frame to do so.
    other.reset();
    Step();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
}

} // namespace
