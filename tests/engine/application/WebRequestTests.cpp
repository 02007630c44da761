/*
 * Starts three routines that each yield a web request to a local server, then moves frames and
 * time on to see which of them resume. A routine reports through a shared list, so an entry there
 * proves that it ran past its yield.
 */
#include "engine/scene/Object.h"
#include "engine/web/WebRequest.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Engine;
using Reply = Support::LoopbackServer::Reply;

// Both parameters are taken by value so that they live in the coroutine's frame across the yield.
Routine Fetch(std::string url, std::shared_ptr<std::vector<std::string>> results) {
    const auto request = WebRequest::Send(Platform::HttpRequest::Get(std::move(url)));
    co_yield request;
    results->push_back(request->Response().IsSuccess() ? request->Response().body : "failed");
}

using WebRequestTest = Support::EngineTest;

TEST_F(WebRequestTest, ARoutineWaitsForItsReplyOrItsTimeOutUnlessItsObjectGoesFirst) {
    Support::LoopbackServer server;
    server.On("/quick", Reply::Ok("answered"));
    server.On("/silent", Reply::Silence());
    const auto results = std::make_shared<std::vector<std::string>>();
    Component& lasting = Object::Create("Lasting").Add<Component>();
    Component& doomed = Object::Create("Doomed").Add<Component>();
    lasting.StartRoutine(Fetch(server.Url("/silent"), results));
    doomed.StartRoutine(Fetch(server.Url("/silent"), results));
    lasting.StartRoutine(Fetch(server.Url("/quick"), results));
    EXPECT_THAT(*results, testing::IsEmpty());

    Step();
    EXPECT_THAT(*results, testing::ElementsAre("answered"));

    doomed.Owner().Destroy();
    Wait(29);
    // Two silent requests are still pending at 29 seconds. By 31 the time limit has passed, yet
    // one "failed" is added, not two, because the other routine went with its object.
    EXPECT_EQ(results->size(), 1);
    Wait(2);
    EXPECT_THAT(*results, testing::ElementsAre("answered", "failed"));
}

} // namespace
