/*
 * Runs CurlHttp against small loopback servers and checks both the response handed back and the
 * requests that arrived. Most tests register a reply for a path, pass a request to Exchange and
 * compare what returns; Exchange sends it, then keeps calling Poll until the transfer holds a
 * response. A failed response carries status 0 where the exchange broke or a redirect was refused,
 * and the server's own status where a complete but unsuccessful reply came. Redirect rules are
 * tried over the wire and, for https addresses, by calling MayFollowRedirect directly.
 */
#include "base/text/Text.h"
#include "platform/desktop/CurlHttp.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace Platform;
using namespace std::chrono_literals;
using namespace std::string_literals;
using Reply = Support::LoopbackServer::Reply;
using testing::HasSubstr;

// Each test gets a new server and client, so replies and recorded requests do not carry over.
// Members are destroyed in reverse order, so the client goes before the server it talks to.
class CurlHttpTest : public testing::Test {
protected:
    // Polls about once a millisecond, as a frame loop would, until the condition holds. After 20
    // seconds the assertion fails, but it returns from this helper alone: the caller goes on with
    // its condition unmet.
    void PollUntil(const std::function<bool()>& isDone) {
        for (const auto deadline = std::chrono::steady_clock::now() + 20s; !isDone();) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            http.Poll();
            std::this_thread::sleep_for(1ms);
        }
    }

    HttpResponse Exchange(HttpRequest request) {
        const auto transfer = http.Send(std::move(request));
        // Even a request that fails at once must report through a later Poll, so a response that
        // is already here counts as an error.
        EXPECT_FALSE(transfer->response) << "It has ended before the next frame.";
        PollUntil([&] { return transfer->response.has_value(); });
        // If polling gave up, value() throws on the empty optional, which ends the test instead of
        // comparing a made-up reply.
        return transfer->response.value();
    }

    Support::LoopbackServer server;
    CurlHttp http;
};

TEST_F(CurlHttpTest, PostsAFormInOrderAndReadsTheReply) {
    server.On("/api", Reply::Ok("a=1\n"));

    // The key z comes twice and out of alphabetical order, so a map in place of the list would
    // lose or move a field. The other fields hold characters that form encoding must escape.
    const HttpResponse reply =
        Exchange(HttpRequest::PostForm(server.Url("/api"), {{"z", "a&b=c"}, {"näme", "1+1 %"}, {"a", ""}, {"z", "2"}}));

    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "a=1\n");
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.Form(), (HttpFields{{"z", "a&b=c"}, {"näme", "1+1 %"}, {"a", ""}, {"z", "2"}}));
}

TEST_F(CurlHttpTest, CarriesLargeBinaryBodiesBothWays) {
    server.On("/echo", [](const auto& request) { return Reply::Ok(request.body); });
    // The s suffix keeps the leading NUL, which would otherwise end the literal. Each block ends
    // with the size so far: 5 bytes ending in "0", then 5 ending in "5", then 6 ending in "10".
    // Blocks therefore differ, and a lost or swapped one shows.
    std::string bytes;
    while (bytes.size() < 3'000'000)
        bytes += "\0\xFF\r\n"s + std::to_string(bytes.size());

    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of binary data.
    EXPECT_TRUE(Exchange(HttpRequest::Post(server.Url("/echo"), bytes, "application/octet-stream")).body == bytes);
}

TEST_F(CurlHttpTest, HeadReadsTheHeadersOfTheLastReplyOnly) {
    // Both replies carry a date, the first a stale one, so headers gathered across the redirect
    // would give the wrong answer. The second spells its name in lower case, so the lookup must
    // ignore case.
    server.On("/old", Reply::Status(302, "", {{"Location", "/time"}, {"Date", "stale"}}));
    server.On("/time", Reply::Ok("", {{"date", "Mon, 04 Jan 2027 12:00:00 GMT"}}));

    EXPECT_EQ(Exchange(HttpRequest::Head(server.Url("/old"))).Header("Date"), "Mon, 04 Jan 2027 12:00:00 GMT");
    // Request 0 went to /old; request 1 is the one after the redirect, which must still be a HEAD.
    EXPECT_EQ(server.Requests().at(1).method, "HEAD");
}

TEST_F(CurlHttpTest, AHeaderValueCannotStartAnotherHeader) {
    HttpRequest request = HttpRequest::Get(server.Url());
    request.headers = {{"X-Player", "Ada\r\nX-Admin: yes"}};

    Exchange(request);

    // The value is cut at the line break, and the request is still sent with what stood before it.
    EXPECT_EQ(server.Requests().at(0).Header("X-Player"), "Ada");
    EXPECT_EQ(server.Requests().at(0).Header("X-Admin"), std::nullopt);
}

TEST_F(CurlHttpTest, AnErrorStatusOrARedirectThatNamesNoPlaceFailsButKeepsItsStatusAndBody) {
    // These replies arrive whole, so unlike a broken exchange they keep status, body and headers
    // for the caller, while IsSuccess is false and the error says why.
    const struct {
        int status;
        std::string body;
        std::string error;
    } cases[] = {
        {503, "try later", "HTTP 503"},
        {404, "", "HTTP 404"},
        // Nothing was delivered where no redirect could be followed.
        {302, "moved", "HTTP 302, with no redirect to follow"},
        {301, "", "HTTP 301, with no redirect to follow"},
        {300, "pick one", "HTTP 300, with no redirect to follow"},
        {304, "", "HTTP 304, with no redirect to follow"},
    };
    for (const auto& [status, body, error] : cases) {
        SCOPED_TRACE(status);
        server.On("/", Reply::Status(status, body, {{"Date", "Mon, 04 Jan 2027 12:00:00 GMT"}}));

        const HttpResponse reply = Exchange(HttpRequest::Get(server.Url()));

        EXPECT_FALSE(reply.IsSuccess());
        EXPECT_EQ(reply.error, error);
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.body, body);
        EXPECT_EQ(reply.Header("Date"), "Mon, 04 Jan 2027 12:00:00 GMT");
    }
}

TEST_F(CurlHttpTest, NothingOfABrokenExchangeIsHandedOn) {
    server.On("/garbage", Reply::Raw("\x01\x02 not HTTP at all"));
    server.On("/hang-up", Reply::Raw(""));
    // The header promises 100 bytes but only 4 follow. Although a 200 was read, the response must
    // show neither that status nor the partial body.
    server.On("/cut-short", Reply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf"));
    // One byte more than the limit of 1000 set on each request below.
    server.On("/too-large", Reply::Ok(std::string(1001, 'x')));
    server.On("/loop", Reply::Status(302, "", {{"Location", "/loop"}}));
    // The target is a readable file on Linux, so following the redirect would show up as a body.
    server.On("/to-a-file", Reply::Status(302, "", {{"Location", "file:///proc/self/comm"}}));

    for (const std::string& url :
         {server.Url("/garbage"), server.Url("/hang-up"), server.Url("/cut-short"), server.Url("/too-large"),
          server.Url("/loop"), server.Url("/to-a-file"), "file:///proc/self/comm"s, "http://127.0.0.1:1/"s, ""s}) {
        SCOPED_TRACE(url);
        HttpRequest request = HttpRequest::Get(url);
        request.maxReplyBytes = 1000;

        const HttpResponse reply = Exchange(request);

        EXPECT_FALSE(reply.IsSuccess());
        EXPECT_EQ(reply.status, 0);
        EXPECT_EQ(reply.body, "");
    }
}

TEST_F(CurlHttpTest, NothingOfThePlayersIsSentOnToAnotherHostOrPort) {
    // One server differs from the fixture's by host address; the other is made just as the
    // fixture's is and differs by port.
    Support::LoopbackServer elsewhere("127.0.0.2");
    Support::LoopbackServer otherPort;
    elsewhere.On("/", Reply::Ok("copied"));
    otherPort.On("/", Reply::Ok("copied"));
    HttpRequest form = HttpRequest::PostForm(server.Url("/moved"), {{"uid", "ab12"}, {"cash", "1500"}});
    form.sender = "[Game server] userprops.php";
    HttpRequest upload = HttpRequest::Post(server.Url("/moved"), std::string(7000, '\x01'), "application/octet-stream");
    // Allowing redirects anywhere does not help a POST: the loop below expects this one to be
    // refused like the others, even for 303, where the body would be dropped.
    upload.redirects = HttpRequest::Redirects::Anywhere;
    HttpRequest identified = HttpRequest::Get(server.Url("/moved?uid=ab12"));
    HttpRequest clock = HttpRequest::Head(server.Url("/moved"));
    clock.sender = "[AntiCheatDateTime] time.html";

    // Five statuses, two targets and four requests make 40 exchanges, all of which must be
    // refused.
    for (const int status : {307, 302, 301, 308, 303}) {
        for (const std::string& target : {elsewhere.Url("/"), otherPort.Url("/")}) {
            server.On("/moved", Reply::Status(status, "see there", {{"Location", target}}));
            for (const HttpRequest& request : {form, upload, identified, clock}) {
                SCOPED_TRACE(fmt::format("{} to {}, {}", status, target, request.url));
                // A new capture for each exchange, so that the count of 1 below covers this
                // refusal alone.
                Support::LogCapture log;

                const HttpResponse reply = Exchange(request);

                EXPECT_FALSE(reply.IsSuccess());
                EXPECT_EQ(reply.status, 0);
                EXPECT_EQ(reply.body, "");
                // The log names the request by its sender where one is set, as for form and clock,
                // and otherwise by its quoted address.
                const std::string sender = request.sender.empty() ? Text::Quote(request.url) : request.sender;
                EXPECT_EQ(log.Count(fmt::format("{}: Refused to follow a redirect to {}", sender, Text::Quote(target))),
                          1);
            }
        }
    }
    // Checked after all the exchanges: a refusal must come before anything is sent to the target,
    // not after its reply.
    EXPECT_THAT(elsewhere.Requests(), testing::IsEmpty());
    EXPECT_THAT(otherPort.Requests(), testing::IsEmpty());
}

TEST_F(CurlHttpTest, ARedirectWithinTheServerIsFollowedAsBefore) {
    // Echoes the method and body, so that one string shows whether the POST was repeated or turned
    // into a GET.
    server.On("/to", [](const auto& request) { return Reply::Ok(request.method + ' ' + request.body); });
    // 307 and 308 repeat the POST with its body, while 301, 302 and 303 go on as a GET without
    // one. The locations also vary in form: seen from /from/, "../to" resolves to /to.
    const struct {
        int status;
        std::string location;
        std::string reached;
    } cases[] = {
        {307, "/to", "POST uid=ab12"},
        {308, server.Url("/to"), "POST uid=ab12"},
        // As curl did when it followed them itself, and as browsers do.
        {302, "/to", "GET "},
        {301, "../to", "GET "},
        {303, "/to", "GET "},
    };
    for (const auto& [status, location, reached] : cases) {
        SCOPED_TRACE(status);
        server.On("/from/", Reply::Status(status, "", {{"Location", location}}));

        const HttpResponse reply = Exchange(HttpRequest::PostForm(server.Url("/from/"), {{"uid", "ab12"}}));

        EXPECT_TRUE(reply.IsSuccess()) << reply.error;
        EXPECT_EQ(reply.body, reached);
    }
}

TEST_F(CurlHttpTest, ADownloadMayBeSentElsewhereButNeverFromHttpsToHttp) {
    Support::LoopbackServer elsewhere("127.0.0.2");
    elsewhere.On("/picture.jpg", Reply::Ok("jpeg"));
    server.On("/picture.jpg", Reply::Status(302, "", {{"Location", elsewhere.Url("/picture.jpg")}}));
    HttpRequest download = HttpRequest::Get(server.Url("/picture.jpg"));
    download.redirects = HttpRequest::Redirects::Anywhere;

    EXPECT_EQ(Exchange(download).body, "jpeg");

    const HttpRequest form = HttpRequest::PostForm("https://a.example/api", {{"uid", "1"}});
    const struct {
        const HttpRequest& request;
        std::string from;
        std::string to;
        bool follows;
    } cases[] = {
        {download, "https://a.example/x", "https://a.example/y?z", true},
        {download, "https://a.example/x", "https://cdn.example/y", true},
        {download, "http://a.example/x", "https://cdn.example/y", true},
        {download, "https://a.example/x", "http://a.example/x", false},
        {download, "https://a.example/x", "http://cdn.example/y", false},
        {download, "https://a.example/x", "ftp://a.example/x", false},
        {download, "https://a.example/x", "file:///etc/passwd", false},
        {download, "https://a.example/x", "not an address", false},
        {form, "https://a.example/api", "https://A.EXAMPLE:443/api2", true},
        {form, "http://a.example/api", "http://a.example:80/", true},
        {form, "https://a.example/api", "http://a.example/api", false},
        {form, "http://a.example/api", "https://a.example/api", false},
        {form, "https://a.example/api", "https://a.example:8443/api", false},
        {form, "https://a.example/api", "https://b.example/api", false},
        {form, "https://a.example/api", "https://a.example@b.example/api", false},
        {form, "https://a.example/api", "https://a.example.b.example/api", false},
    };
    // The addresses come from the table and not from request.url, so no server is needed for these
    // cases.
    for (const auto& [request, from, to, follows] : cases)
        EXPECT_EQ(MayFollowRedirect(request, from, to), follows) << from << " to " << to;
}

TEST_F(CurlHttpTest, AnAddressWithoutASchemeGoesNowhere) {
    // What a path makes when it is put behind a service address that is not set.
    const std::string address = server.Url("/api").substr("http://"s.size());

    // The address is that of the running server without its scheme. Curl by default guesses http
    // for such an address, and the request would then succeed.
    EXPECT_FALSE(Exchange(HttpRequest::Get(address)).IsSuccess());
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(CurlHttpTest, ASilentServerTimesOut) {
    server.On("/", Reply::Silence());
    HttpRequest request = HttpRequest::Get(server.Url());
    request.timeoutSeconds = 0.1;

    EXPECT_THAT(Exchange(request).error, HasSubstr("Timeout"));
}

TEST_F(CurlHttpTest, TheTimeOutCoversEveryRedirectAndTheFramesBetween) {
    // Each hop is answered at once, but a slow frame passes before the next is sent.
    for (int hop = 0; hop < 8; ++hop)
        server.On(fmt::format("/{}", hop), Reply::Status(307, "", {{"Location", fmt::format("/{}", hop + 1)}}));
    server.On("/8", Reply::Ok("too late"));
    double now = 0;
    // The clock is passed to the constructor, hence a client of its own. The lambda refers to now,
    // which must outlive this client.
    CurlHttp slowFrames([&] { return now; });
    HttpRequest request = HttpRequest::Get(server.Url("/0"));
    request.timeoutSeconds = 1;
    const auto transfer = slowFrames.Send(request);

    // Two clocks run here: the real one bounds the test, while now gives the client 0.2 seconds a
    // frame. The limit of 1 second is passed after about five frames, whereas eight hops at one a
    // frame would take 1.6.
    for (const auto deadline = std::chrono::steady_clock::now() + 20s; !transfer->response; now += 0.2) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        slowFrames.Poll();
        std::this_thread::sleep_for(1ms);
    }

    EXPECT_THAT(transfer->response->error, HasSubstr("Timeout"));
    for (const auto& sent : server.Requests())
        EXPECT_NE(sent.path, "/8");
}

TEST_F(CurlHttpTest, AStalledRequestHoldsUpNoOtherAndEndsWhenReleased) {
    server.On("/slow", Reply::Silence());
    server.On("/quick", Reply::Ok("done"));
    auto stalled = http.Send(HttpRequest::Get(server.Url("/slow")));
    // The slow request must have reached the server before the quick one is sent, or the test
    // would not show them side by side.
    PollUntil([&] { return server.Requests().size() == 1; });

    EXPECT_EQ(Exchange(HttpRequest::Get(server.Url("/quick"))).body, "done");
    EXPECT_FALSE(stalled->response);
    EXPECT_GE(server.WaitingClients(), 1);

    // Releasing the transfer must close its connection, which the server sees as one client fewer
    // waiting.
    stalled.reset();
    PollUntil([&] { return server.WaitingClients() == 0; });
}

} // namespace
