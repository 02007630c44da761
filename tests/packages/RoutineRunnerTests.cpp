/*
 * Tests how RoutineRunner starts, delays, repeats and cancels work, how it posts to a web server,
 * and how two debug helpers format their output. The fixture's tests share one runner and one
 * counter, which both the routine and the increment action raise, so the count tells how far
 * things have got. Step and Wait let frames pass, and taking the log shows which calls were
 * refused.
 */
#include "base/text/Text.h"
#include "engine/routines/Waits.h"
#include "packages/debug_tools/DebugUtility.h"
#include "packages/debug_tools/WebRequestTracker.h"
#include "packages/routine_runner/RoutineRunner.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using Support::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;

class RoutineRunnerTest : public Support::EngineTest {
protected:
    // Counts once before the wait and once after it: a rise of 1 means that the routine is still
    // waiting or was stopped, a rise of 2 that it finished.
    Routine CountAround(Engine::Yielded wait) {
        ++count;
        co_yield wait;
        ++count;
    }

    std::unique_ptr<Routines::RoutineRunner> runner = Routines::RoutineRunner::CreateRuntime("Runner");
    int count = 0;
    Action increment = [this] { ++count; };
};

TEST_F(RoutineRunnerTest, RunsARoutineOnceAndSkipsCustomWaitsThatAreOver) {
    // The condition holds from the start, so the routine runs to its end inside StartRoutine, with
    // no frame in between.
    runner->StartRoutine(CountAround(Engine::Until([] { return true; })));
    EXPECT_EQ(count, 2);

    // A wait of zero seconds still lasts until a later frame. The first start brings the count to
    // 3, the second is refused with a log line, and the step brings it to 4. By then there is
    // nothing left to stop, which is logged too.
    const Routine routine = CountAround(Seconds(0));
    runner->StartRoutine(routine);
    runner->StartRoutine(routine);
    EXPECT_EQ(count, 3);
    Step();
    runner->StopRoutine(routine);
    EXPECT_EQ(count, 4);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("already running"), HasSubstr("not running")));
}

TEST_F(RoutineRunnerTest, InvokesLaterAndRepeatedlyUntilCancelled) {
    // With time standing still the calls come all the same, owing to the last argument of
    // InvokeRepeating. They fall at 0, 1 and 2 s, which makes 3 within 2.5 s, and none follows the
    // cancellation.
    Engine::Time::SetScale(0);
    runner->InvokeRepeating(increment, 0, 1, true);
    EXPECT_EQ(count, 0);
    Wait(2.5);
    runner->CancelInvoke(increment);
    Wait(2);
    EXPECT_EQ(count, 3);

    // The action queues itself anew by reference to this variable, which therefore has to outlive
    // the calls. From 3 the count goes to 4, 5 and 6; the last run hands over an empty action,
    // which ends the chain.
    Action again = [&] { runner->InvokeOnMainThread(++count < 6 ? again : Action()); };
    runner->InvokeOnMainThread(again);
    Step(5);
    EXPECT_EQ(count, 6);
    EXPECT_FALSE(runner->IsInvoking(again));
}

TEST_F(RoutineRunnerTest, OtherThreadsHandOverAndTheirStopsComeLast) {
    std::thread::id ranOn;
    const Routine routine = CountAround(NextFrame);
    // The stop and the cancellation are called before the start and the invocation they apply to,
    // yet take effect after them. So the routine counts once and is stopped, and increment does
    // not run: 1. In the order of the calls it would be 3.
    std::thread([&] {
        runner->InvokeOnMainThread([&] { ranOn = std::this_thread::get_id(); });
        runner->StopRoutine(routine);
        runner->StartRoutine(routine);
        runner->CancelInvoke(increment);
        runner->Invoke(increment, 0);
    }).join();
    // The thread has ended, but its calls wait for a frame of the main thread.
    EXPECT_EQ(count, 0);
    Step(3);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineRunnerTest, NothingRunsAfterReleaseOrOnAStub) {
    // Still pending at the release, and dropped by it. The single log line below comes from the
    // start after the release; the stub ignores its routine silently.
    runner->Invoke(increment, 0);
    runner->Release();
    runner->StartRoutine(CountAround(NextFrame));
    Routines::RoutineRunner::CreateStub()->StartRoutine(CountAround(NextFrame));
    Step(2);
    EXPECT_EQ(count, 0);
    EXPECT_THAT(log.Take(), ElementsAre("IRoutineRunner is already destroyed when trying to StartRoutine"));
}

TEST_F(RoutineRunnerTest, PostsReportTheReplyOrTheErrorWithTheStartOfItsReply) {
    LoopbackServer server;
    server.On("/good", LoopbackServer::Reply::Ok("thanks"));
    server.On("/bad", LoopbackServer::Reply::Status(500, "broken"));
    // 1 << 20 is 1048576 bytes. The error quotes the first Text::QuotedBytes of them and gives the
    // full length, so a huge reply cannot flood the log.
    server.On("/huge", LoopbackServer::Reply::Status(500, std::string(1 << 20, '<')));
    std::map<std::string, std::pair<bool, std::string>> answers;
    for (const char* path : {"/good", "/bad", "/huge"})
        runner->Post("[Test] post", server.Url(path), {{"a", "b c"}},
                     [&answers, path](bool ok, const std::string& text) {
                         answers[path] = {ok, text};
                     });

    ASSERT_TRUE(WaitUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers["/good"], std::pair(true, std::string("thanks")));
    EXPECT_EQ(answers["/bad"], std::pair(false, std::string(R"(HTTP 500: "broken" (6 bytes))")));
    EXPECT_EQ(answers["/huge"].second,
              fmt::format(R"(HTTP 500: "{}"... (1048576 bytes))", std::string(Text::QuotedBytes, '<')));
    // The replies may arrive in any order. The successful post leaves no line.
    EXPECT_THAT(log.Take(), testing::UnorderedElementsAre("[Test] post: " + answers["/bad"].second,
                                                          "[Test] post: " + answers["/huge"].second));
    EXPECT_EQ(server.Requests().at(0).Field("a"), "b c");
}

TEST(DebugTools, TagsLinesAndKeepsOnlyWarningsAndErrors) {
    Support::LogCapture log;
    // Four levels go in and two lines come out. None went in as Error, so the second line also
    // shows one level being turned into another.
    for (const Log::Level level : {Log::Level::Info, Log::Level::Assert, Log::Level::Warning, Log::Level::Exception})
        DebugTools::DebugUtility("Consent").Log("x", level);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "[Consent] x");
    EXPECT_EQ(log.Lines()[1].level, Log::Level::Error);
}

TEST(DebugTools, FormatsByteCounts) {
    using DebugTools::WebRequestTracker::WebRequestData;
    // Below 1024 the count stands alone. 1536 bytes are 1.5 KB, shown rounded as 2 KB with the
    // exact count behind.
    EXPECT_EQ(WebRequestData::FormatBytes(1023), "1023 bytes");
    EXPECT_EQ(WebRequestData::FormatBytes(1536), "2 KB (1536 bytes)");
    EXPECT_EQ(WebRequestData::FormatBytes(1048576), "1 MB (1048576 bytes)");
}

} // namespace
