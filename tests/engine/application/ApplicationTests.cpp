/*
 * Checks the application's main loop: pausing and resuming, quitting, saving preferences, frame
 * pacing and answers from other threads. Tests post window events and advance a clock of their
 * own, then run frames with Step or the whole loop with Run. A Witness in the scene writes each
 * callback into a shared list, whose order is what most tests compare.
 */
#include "engine/Time.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Object.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "support/EngineTest.h"

#include <thread>

namespace {

using namespace Engine;
using testing::ElementsAre;
namespace Events = Platform::Events;

/// Writes down what the application tells it.
class Witness final : public Component {
public:
    explicit Witness(std::vector<std::string>& heard) : _heard(heard) {}

    // Both hooks are called without a check, and most tests leave them unset, so an empty Action
    // has to do nothing.
    Action onUpdate;
    Action onResume;

private:
    void OnUpdate() override {
        _heard.emplace_back("update");
        onUpdate();
    }
    void OnPause(bool paused) override {
        _heard.emplace_back(paused ? "pause" : "resume");
        if (!paused)
            onResume();
    }
    void OnFocus(bool focused) override { _heard.emplace_back(focused ? "focus" : "blur"); }
    void OnQuit() override {
        _heard.emplace_back("quit");
        // Stored during the quit step itself, so it lasts only if preferences are saved after that
        // step.
        Platform::Get<Platform::Preferences>().Set("at quit", 1);
    }
    void OnDestroy() override { _heard.emplace_back("destroy"); }

    std::vector<std::string>& _heard;
};

class ApplicationTest : public Support::EngineTest {
protected:
    // Must be declared before the witness, whose initialiser passes a reference to it.
    std::vector<std::string> heard;
    Witness& witness = Object::Create("Witness").Add<Witness>(heard);
};

TEST_F(ApplicationTest, NoFramesRunWhileMinimisedAndAnimationsDoNotJumpAfterwards) {
    const double start = Time::UnscaledNow();
    // Window managers repeat themselves.
    Post(Events::Minimized{false});
    Post(Events::Focused{false});
    Post(Events::Minimized{true});
    Post(Events::Minimized{true});
    Step(3);
    EXPECT_TRUE(audio.isPaused);

    clocks.Advance(3600);
    Post(Events::Minimized{false});
    Post(Events::Focused{true});
    Step();

    // The three steps while minimised left no update, and the repeated events caused no second
    // callback.
    EXPECT_THAT(heard, ElementsAre("blur", "pause", "resume", "focus", "update"));
    EXPECT_FALSE(audio.isPaused);
    EXPECT_NEAR(Time::UnscaledNow() - start, 3600, 1);
    // Real time includes the hour away, but the frame's delta is capped, so animations go on from
    // where they were.
    EXPECT_LT(Time::DeltaTime(), 0.5f);
}

TEST_F(ApplicationTest, AWaitThatBeginsOnResumingDoesNotCountThePause) {
    std::optional<RealSeconds> wait;
    // The wait starts inside the resume callback. If the clock still stood at the moment of
    // pausing, the hour would count and the wait would be over before the 9 seconds are.
    witness.onResume = [&] { wait.emplace(10); };
    Away(3600);
    Wait(9);
    EXPECT_TRUE(wait->KeepWaiting());
    Wait(2);
    EXPECT_FALSE(wait->KeepWaiting());
}

TEST_F(ApplicationTest, ClosingWhileMinimisedStillRunsTheQuitStepsAndKeepsWhatTheyStore) {
    Post(Events::Minimized{true});
    Post(Events::QuitRequested{});

    // Run has to handle the quit request even though no frame may run while minimised, hence no
    // update below.
    EXPECT_EQ(Application::Run(), 0);

    EXPECT_THAT(heard, ElementsAre("pause", "quit", "destroy"));
    // A new Preferences object has to read what was stored, so this does not merely see the old
    // one's memory.
    EXPECT_TRUE(Platform::Preferences().Has("at quit"));
}

TEST_F(ApplicationTest, APreferenceThatCouldNotBeWrittenIsTriedAgainOnQuitting) {
    // The witness stores a preference when quitting, which would cause a save by itself and hide
    // whether the failed one is tried again.
    witness.Destroy();
    Platform::Get<Platform::Preferences>().Set("answer", 1);
    files.FailAfter(0, Platform::FileProblem::DiskFull, true);
    Step(3);
    files.StopFailing();
    // Three frames ran, but the failure is reported once.
    EXPECT_THAT(log.Take(), ElementsAre(testing::HasSubstr("Unable to save the preferences")));

    Application::Shutdown();

    EXPECT_TRUE(Platform::Preferences().Has("answer"));
}

TEST_F(ApplicationTest, AFailingExitCodeIsNotUndoneByALaterQuit) {
    witness.onUpdate = [] {
        Application::Quit(3);
        // Quitting without a code must not replace the 3 that is already set.
        Application::Quit();
    };

    EXPECT_EQ(Application::Run(), 3);
    EXPECT_THAT(heard, ElementsAre("update", "quit", "destroy"));
}

TEST_F(ApplicationTest, FramesKeepToTheTargetRateAndDoNotHurryAfterAStall) {
    Application::SetTargetFrameRate(25);
    // At 25 frames a second a frame lasts 40 ms. The third starts at 80 and works for 500, so the
    // fourth starts at once at 580; the fifth then waits until 620 instead of making up for the
    // lost frames.
    std::vector<double> work{0.01, 0.03, 0.5, 0.01, 0};
    std::vector<long> startMilliseconds;
    witness.onUpdate = [&] {
        startMilliseconds.push_back(std::lround(clocks.RealSeconds() * 1000));
        // Moves the test's clock in place of real work; at() throws if more frames run than are
        // planned.
        clocks.Advance(work.at(startMilliseconds.size() - 1));
        if (startMilliseconds.size() == work.size())
            Application::Quit();
    };

    Application::Run();

    EXPECT_THAT(startMilliseconds, ElementsAre(0, 40, 80, 580, 620));
}

TEST_F(ApplicationTest, AnswersArriveOnceOnTheMainThreadInALaterFrame) {
    const auto mainThread = std::this_thread::get_id();
    log.Allow("a broken answer");
    // The thread is joined at once, so both answers are waiting before the first frame, and the
    // first one's exception must not stop the second.
    std::jthread([&] {
        Platform::AnswerLater([] { throw Error("a broken answer"); });
        Platform::AnswerLater([&] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            heard.emplace_back("first");
            Platform::AnswerLater([&] { heard.emplace_back("second"); });
        });
    }).join();

    Step(3);

    // Answers run before the updates of their frame. One that is queued by another answer waits
    // for the next frame, which keeps a chain of answers from holding up a frame.
    EXPECT_THAT(heard, ElementsAre("first", "update", "second", "update", "update"));
    EXPECT_EQ(log.Count("a broken answer"), 1);
}

} // namespace
