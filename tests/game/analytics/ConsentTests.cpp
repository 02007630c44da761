/*
 * Checks the two consents: the maker's own, asked in a dialog and reported to a server, and the
 * one for ads, which comes from the platform's forms. The first test plays the whole app three
 * times on one installation, so that each run finds the answer left by the last. The others use a
 * bare engine and forms that answer from another thread, with the main thread dispatcher set up to
 * receive them. They follow an answer through the consent managers to the analytics SDK and the
 * announced event.
 */
#include "framework/routines/MainThreadDispatcher.h"
#include "game/analytics/consent/AdConsentManager.h"
#include "game/analytics/consent/ConsentManager.h"
#include "game/analytics/sdks/FirebaseManager.h"
#include "platform/services/AdConsentForms.h"
#include "platform/stand_ins/Sinks.h"
#include "support/Installation.h"
#include "support/Playing.h"
#include "support/ServerTest.h"

#include <thread>

namespace {

using namespace KVB;
using namespace testing;
using Support::HeadlessEngine;
namespace Playing = Support::Playing;

bool IsAsked(HeadlessEngine& engine) {
    App::Start();
    // Waits for whichever comes first, the welcome scene or the dialog's button; reaching the
    // scene means that nothing was asked.
    engine.WaitUntil([] { return Engine::Scenes::Find("Welcome") || !Support::Sight::Find("\"Accept\"").empty(); });
    return !Engine::Scenes::Find("Welcome");
}

TEST(Consent, IsAskedForUntilGivenAndEachAnswerIsReported) {
    Support::Installation installation;
    const auto play = [&](bool isAsked, std::string_view button, const std::string& reported) {
        installation.Run([&](HeadlessEngine& engine) {
            Support::LoopbackServer server;
            server.On("/consent/", Support::LoopbackServer::Reply::Ok(""));
            // The settings are installed again after the server's address is written, since every
            // run has a server of its own.
            installation.Configure(Support::SettingsFor(server));
            Platform::Install<Platform::Settings>();

            ASSERT_EQ(IsAsked(engine), isAsked);
            if (isAsked) {
                // Every way out says what it answers.
                EXPECT_TRUE(Support::Sight::Find("Close").empty());
                Playing::Tap(engine, button);
            }
            Playing::AwaitScene(engine, "Welcome");
            Playing::Play(engine);

            const auto reports = Support::RequestsFor(server, "/consent/");
            // One report per run, also in the run that asks nothing.
            ASSERT_EQ(reports.size(), 1);
            EXPECT_THAT(reports.front().Field("data").value(), ContainsRegex(reported));
        });
    };
    // A refusal is reported but asked about again in the next run. The second answer's time is
    // 3600 seconds later, and the third run repeats that time because it is the moment of
    // answering, not of reporting. The last two digits are left open for the time spent in the
    // run.
    play(true, "NotNow", R"(SaveId.*"ConsentGiven": ?false, ?"TimeAnswered": ?17990640[0-9]{2})");
    play(true, "Accept", R"("ConsentGiven": ?true, ?"TimeAnswered": ?17990676[0-9]{2})");
    // A city that has never been in the cloud has a new save id in each run, so there is a change to report.
    play(false, "", R"("ConsentGiven": ?true, ?"TimeAnswered": ?17990676[0-9]{2})");
}

/// Answers from another thread, as a real SDK may.
struct Forms final : Platform::AdConsentForms {
    void UpdateInformation(bool, Completion completion) override {
        updateTimes.push_back(std::lround(Platform::Get<Platform::Clocks>().RealSeconds()));
        // Joining at once means that the completion has already run, on the other thread, when
        // this call returns. Callers must cope with an answer that arrives before they go on.
        std::jthread(completion, updateError).join();
    }
    bool CanRequestAds() override { return isGranted; }
    bool IsFormAvailable() override { return true; }
    void ShowFormIfRequired(Completion completion) override { std::jthread(completion, std::nullopt).join(); }
    void ShowPrivacyOptionsForm(Completion completion) override {
        // Stands for a player who changes the choice: the grant is flipped before the completion
        // is called, so whoever asks then sees the new state.
        isGranted = !isGranted;
        ShowFormIfRequired(completion);
    }

    std::optional<FormError> updateError;
    bool isGranted = true;
    std::vector<long> updateTimes;
};

class AdConsentTest : public Support::EngineTest {
protected:
    AdConsentTest() {
        MainThreadDispatcher::Initialize();
        AdConsentManager::ConsentChangedEvent() += [this](bool hasConsent) { announced.push_back(hasConsent); };
        // There is no dialog of the maker's here, which must not keep the start from going on.
        log.Allow("[AndroidConsentRequester] Failed to call");
    }

    void Run(const Routine& routine) {
        host.StartRoutine(routine);
        // The short limit makes a start that hangs on the forms or on a retry fail here.
        ASSERT_TRUE(WaitUntil([&] { return routine.IsFinished(); }, 0.45));
    }

    Forms& forms = Platform::Install<Platform::AdConsentForms, Forms>();
    Engine::Component& host = Engine::Object::Create("Host").Add<Engine::Component>();
    std::vector<bool> announced;
};

TEST_F(AdConsentTest, TheAnalyticsSdkFollowsThePlayersChoice) {
    const auto& sdk = Platform::Install<Platform::MobileAnalytics, Platform::AnalyticsSink>();
    // Four kinds of consent are expected, always with the same value.
    const auto allAre = [](bool granted) { return AllOf(SizeIs(4), Each(Pair(_, granted))); };
    Run(FirebaseManager::Initialize());
    // The forms would grant consent, but nobody has asked them yet, so the SDK starts with
    // everything denied.
    EXPECT_THAT(sdk.consent, allAre(false));

    Run(ConsentManager::RequestConsentRoutine());
    EXPECT_THAT(sdk.consent, allAre(true));

    AdConsentManager::ManageConsent(AdConsentManager::ConsentCallback());
    // The answer came on another thread, so some frames must pass before its effect is seen on the
    // main one.
    Step(3);
    EXPECT_THAT(sdk.consent, allAre(false));
}

TEST_F(AdConsentTest, AFailedUpdateLetsTheStartGoOnAndIsRetriedQuietly) {
    forms.updateError = {2, "offline"};
    Run(ConsentManager::RequestConsentRoutine());
    std::optional<bool> couldManage;
    AdConsentManager::ManageConsent([&](bool success) { couldManage = success; });
    // Holds without a single frame in between, so the refusal is given during the call itself.
    EXPECT_EQ(couldManage, false);

    Wait(400);
    forms.updateError.reset();
    Wait(2000);

    // The retries come after 30, then 300, then 600 seconds. The error is lifted at 400, so the
    // attempts at 0, 30 and 330 fail and the one at 930 succeeds, after which no more follow.
    EXPECT_THAT(forms.updateTimes, ElementsAre(0, 30, 330, 930));
    EXPECT_EQ(log.Count("[AdMobAdConsentRequester] 'Update' failed with error code 2: offline"), 3);
    EXPECT_TRUE(AdConsentManager::HasConsent());
    // Only the first outcome was announced; the late success changes HasConsent without raising
    // the event again.
    EXPECT_THAT(announced, ElementsAre(false));
}

} // namespace
