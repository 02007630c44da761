/*
 * Runs the whole game against a local server and checks what it sends, what it makes of bad or
 * missing answers, and how errors and crashes are reported. A test sets up the server's replies or
 * the settings first, then starts the game, because requests begin to go out as soon as it runs.
 * After some simulated time it inspects the requests that arrived, the log and whether the game
 * has asked to quit. The error-report tests at the end share the Faulty component, which supplies
 * an uncaught exception.
 */
#include "base/text/Text.h"
#include "framework/storage/Storage.h"
#include "game/economy/KVBGameState.h"
#include "game/online/ExceptionReporter.h"
#include "game/online/KVBWebService.h"
#include "packages/native_bindings/NativeBindings.h"
#include "support/Mutation.h"
#include "support/Playing.h"
#include "support/ServerTest.h"

namespace {

using namespace testing;
using TALMO::Storage::Storage;
using TALMO::Storage::StorageLifecycle;
namespace Playing = Support::Playing;

constexpr std::string_view ErrorPage = "/wexa/error.php";

// Throws from its update, so adding it to an object brings an uncaught exception into the game's
// next frames.
class Faulty final : public Engine::Component {
    void OnUpdate() override { throw InvalidOperationError("a fault"); }
};

// Joins the names of the form's fields in the order they were sent, each followed by a space. A
// form of uid=1&log=error gives "uid log ", which is why the expected texts below end in a space.
std::string FieldNames(const Support::LoopbackServer::Request& request) {
    std::string names;
    for (const auto& [name, value] : request.Form())
        names += name + ' ';
    return names;
}

using OnlineGame = Support::ServerTest;

TEST_F(OnlineGame, WithTheShippedSettingsNothingIsSent) {
    // Has to come before the start, since the services take their addresses from the settings.
    Configure("");
    Playing::StartToCity(*this);
    Wait(70);
    Away(60);
    Log::Error("nobody is told");
    Wait(1);

    // Looks at what the client sent and not at what the server received, so a request to any
    // address would be noticed.
    EXPECT_THAT(http.sent, IsEmpty());
    log.Allow("nobody is told");
}

TEST_F(OnlineGame, ServersThatNeverAnswerHoldNothingUp) {
    // Accepts the requests but leaves them unanswered, which is harder on a client than a refusal
    // because it has to give up by itself.
    for (const char* page : {"/wexa/userprops.php", "/events", "/get_properties", "/consent/", "/time.html"})
        server.On(page, Reply::Silence());
    Playing::StartToCity(*this);
    Wait(45);

    // 45 seconds with no answer must not lead to a pile of pulls: the first is still the only one.
    EXPECT_THAT(Requests("/wexa/userprops.php"), SizeIs(1));
    EXPECT_THAT(Requests("/events"), Not(IsEmpty()));
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

// The parameter is the HTTP status used for the redirect.
class RedirectedGame : public OnlineGame, public WithParamInterface<int> {};

TEST_P(RedirectedGame, NoServiceIsFollowedToAnotherHost) {
    // A second server on another loopback address, where a followed redirect would show up as a
    // request.
    Support::LoopbackServer elsewhere("127.0.0.2");
    Configure(Support::SettingsFor(server) + fmt::format("cross_promo = '{}'\n", server.Url("/promo/")));
    const std::vector<std::string> pages = {"/wexa/userprops.php", "/events", "/get_properties", "/consent/",
                                            "/time.html",          "/promo/", "/wexa/error.php"};
    // Each page points to the same path on the other server, so a request arriving there tells
    // which service followed it.
    for (const std::string& page : pages)
        server.On(page, Reply::Status(GetParam(), "moved", {{"Location", elsewhere.Url(page)}}));
    Playing::StartToCity(*this);
    Wait(30);
    Log::Error("nobody is told");
    Wait(30);

    // Method and path are collected as text so that a failure prints what got through.
    std::vector<std::string> reached;
    for (const auto& request : elsewhere.Requests())
        reached.push_back(request.method + ' ' + request.path);
    EXPECT_THAT(reached, IsEmpty());
    for (const std::string& page : pages) {
        EXPECT_THAT(Requests(page), Not(IsEmpty())) << page;
        // One refusal for each request received: none may be dropped silently, and none may be
        // logged twice.
        EXPECT_EQ(log.Count(fmt::format("Refused to follow a redirect to {}", Text::Quote(elsewhere.Url(page)))),
                  std::ssize(Requests(page)))
            << page;
    }
    // The refusal must also name the service it happened to. At least one is asked for, since some
    // of them call more than once in this time.
    for (const char* sender : {"[Game server] userprops.php", "[Game server] error.php", "[FerrowAnalytics] events",
                               "[FerrowAnalytics] get_properties", "[Consent] getrules",
                               "[AntiCheatDateTime] time.html", "[CrossPromoSDK] getrules"})
        EXPECT_GE(log.Count(fmt::format("{}: Refused to follow a redirect to", sender)), 1) << sender;
    log.Allow("nobody is told");
}

// Status 307 keeps the method and body of a request, while clients commonly turn a POST into a GET
// on 302, so both kinds are tried.
INSTANTIATE_TEST_SUITE_P(, RedirectedGame, Values(307, 302));

TEST_F(OnlineGame, APullDescribesTheDeviceAndTheCityInOrder) {
    Playing::StartToCity(*this);
    SecondsUntilRequest("/wexa/userprops.php");

    const auto pull = Requests("/wexa/userprops.php").at(0);
    // Comparing one joined text checks the order as well as the presence of the fields.
    EXPECT_EQ(
        FieldNames(pull),
        "uid userKey userId game_version locale country serial version_release referer brand device manufacturer model "
        "product island gpu_memory sys_memory gold_CashBuildings gold_CashExchange gold_CraneHire gold_CranePurchase "
        "gold_CraneQueue gold_Expansions gold_GoldBuildings gold_Speedups cash_BulldozerQueue gold_ImmediateBuild "
        "videos_watched total_roads total_decorations total_max_level_buildings total_unique_buildings cranes xp level "
        "islands_unlocked cash gold cashspent goldspent minutesplayed sessions ");
    // Plain digits without separators, sign or decimal point, and not zero.
    EXPECT_THAT(pull.Field("cash").value(), MatchesRegex("[1-9][0-9]*"));
    EXPECT_EQ(pull.Field("goldspent"), "0");
    EXPECT_EQ(pull.Field("locale"), "en-GB");
    EXPECT_EQ(pull.Field("game_version"), "2.9.2 (Build 113127)");
}

TEST_F(OnlineGame, TheCitySurvivesTheLargestGiftsAndPricesThatAServerCanGive) {
    // Amounts far beyond 32 bits, the largest 32-bit number of cranes and multipliers of 1000, all
    // in one reply.
    server.On("/wexa/userprops.php", Reply::Ok("undelivered=C1000000000000,G1000000000000,XP1000000000000,B2147483647\n"
                                               "residentialBuildingCostCashMultiplier=1000\n"
                                               "commercialBuildingProfitMultiplier=1000"));
    Playing::StartToCity(*this);
    SecondsUntilRequest("/wexa/userprops.php");
    Wait(3);
    // Drawing makes the interface lay out the huge numbers too.
    Draw();

    // An old save's levels go on past the table, but not past what their experience can count.
    KVBGameState& state = *KVBGameState::Instance();
    state.SetValue(KVBGameState::UseGeneratedLevelSystemKey, true);
    state.SetLevel(42'000);
    state.GiveCurrencies({TALMOEngine::Currencies::XP, 1'000'000'000'000});
    // The experience needed stops at the largest int instead of wrapping round to a negative
    // number.
    EXPECT_EQ(state.GetXpForLevel(state.Level()), std::numeric_limits<int>::max());

    KVBWebService::Instance()->ForcePullRequest();
    SecondsUntilRequest("/wexa/userprops.php");
    // The crane count stops at 2,000,000,000 and not at the 2,147,483,647 that were offered, which
    // leaves room for adding more without overflow.
    EXPECT_EQ(Requests("/wexa/userprops.php").at(1).Field("cranes"), "2000000000");
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

TEST_F(OnlineGame, AServerThatAnswersGarbageAndMegabytesCostsThePlayerNothing) {
    // The fixed seed makes the garbage the same in every run, so a failure can be repeated.
    Engine::RandomSource random(11);
    server.On("/wexa/userprops.php", Reply::Ok(Support::RandomBytes(200'000, random)));
    // 4 << 20 is 4 MiB of random bytes for each answer to an action.
    server.On("/wexa/api.php", Reply::Ok(Support::RandomBytes(4 << 20, random)));
    for (const char* expected : {"Invalid pricepoints received", "The newsletter sign-up was refused",
                                 "Result did not have currencies", "Unable to parse currencies part"})
        log.Allow(expected);

    Playing::StartToCity(*this);
    Playing::Tap(*this, "Social");
    Playing::Tap(*this, "Newsletter");
    Playing::Tap(*this, "Name");
    Type("Ada");
    Playing::Tap(*this, "Email");
    Type("ada@example.org");
    Playing::Tap(*this, "Submit");
    Wait(2);
    // Two presses with a pause between them lead back out of the sign-up, so that Gifts can be
    // reached.
    Press(Platform::Key::Back);
    Wait(1);
    Press(Platform::Key::Back);
    Playing::Tap(*this, "Gifts");
    Playing::Tap(*this, "Code");
    Type("SUMMER25");
    Playing::Tap(*this, "Redeem");
    Wait(40);

    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    EXPECT_TRUE(Engine::Scenes::Find("Game"));
    // The set drops repeated actions and sorts the rest, so the expected names stand in
    // alphabetical order and not in the order of sending.
    std::set<std::string> actions;
    for (const auto& request : Requests("/wexa/api.php"))
        actions.insert(request.Field("action").value_or(""));
    EXPECT_THAT(actions, ElementsAre("getallpricepoints", "redeemcode_extended", "register"));
    EXPECT_THAT(Requests("/wexa/userprops.php"), Not(IsEmpty()));
    // Nothing of the megabytes received may be kept and sent back: a request body stays within 64
    // KiB.
    for (const Platform::HttpRequest& request : http.sent)
        EXPECT_LE(request.body.size(), 64u << 10) << request.url;
}

TEST_F(OnlineGame, TheSpinnerKeepsTapsAwayUntilItIsHidden) {
    auto& bindings = OrvaneNativeBindings::NativeBindings::Instance();
    Playing::StartToWelcome(*this);
    bindings.ShowSpinner();
    // Showing twice and hiding once must leave the game playable, so the calls are not counted
    // against each other.
    bindings.ShowSpinner();
    Wait(0.5);
    EXPECT_TRUE(Support::Sight::IsCovered(Support::Sight::Find("Play").at(0)));

    bindings.HideSpinner();
    Playing::Play(*this);
}

TEST_F(OnlineGame, ErrorsAreReportedAndWarningsAreNot) {
    Playing::StartToWelcome(*this);
    Log::Warning("a warning");
    // This one is logged as an error but makes no report, so the single report expected below
    // belongs to the assertion.
    Log::Error("[EGL] the driver's grumbling");
    Log::Assert("an assertion");
    Wait(1);
    log.Take();

    ASSERT_THAT(Requests(ErrorPage), SizeIs(1));
    const auto report = Requests(ErrorPage).front();
    EXPECT_EQ(FieldNames(report), "uid userId userKey game_version version_release referer brand device manufacturer "
                                  "model opengl_details product screen_width screen_height screen_dpi log stacktrace ");
    // No pull has brought an identity yet, hence the placeholders for the user. The version comes
    // without the build number that a pull adds to it.
    EXPECT_THAT(report.Form(),
                IsSupersetOf({Pair("userId", "0"), Pair("userKey", "not-available"), Pair("log", "error"),
                              Pair("game_version", "2.9.2"), Pair("screen_dpi", "96")}));
    EXPECT_THAT(report.Field("stacktrace").value(), StartsWith("an assertion\nat "));
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

TEST_F(OnlineGame, AReportCarriesAFewKiBOfItsLineAndEachLineIsReportedOnce) {
    Playing::StartToWelcome(*this);
    // The text is 9 characters and 1,048,576 percent signs, which makes the 1,048,585 bytes that
    // the shortened report has to mention.
    const std::string huge = "a reply: " + std::string(1 << 20, '%');
    // The same line three times must give one report, while the different line after it gets its
    // own.
    for (int i = 0; i < 3; ++i)
        Log::Error(huge);
    Log::Error("another");
    Wait(1);
    log.Take();

    std::vector<std::string> reported;
    for (const auto& report : Requests(ErrorPage)) {
        reported.push_back(report.Field("stacktrace").value());
        // A percent sign takes three bytes once it is form-encoded, so a text of just under 5000
        // characters can reach nearly 15,000 bytes and still has to fit in 16 KiB with the other
        // fields.
        EXPECT_THAT(report.body, SizeIs(Lt(16 << 10)));
    }
    // The two reports may arrive in either order.
    EXPECT_THAT(reported, UnorderedElementsAre(AllOf(StartsWith("a reply: %%%"), HasSubstr("%... (1048585 bytes)\nat "),
                                                     SizeIs(Lt(5000))),
                                               StartsWith("another\nat ")));
}

TEST_F(OnlineGame, AReplyThatMakesThousandsOfErrorsMakesAFewReportsAndACrashIsStillReported) {
    std::string gifts = "undelivered=";
    // Entries of the form Bx0, Bx1 and so on, each with its own number, so that the rule of one
    // report per line does not hide them. Filling 60,000 characters takes some 8,700 of them.
    for (int i = 0; gifts.size() < 60'000; ++i)
        gifts += fmt::format("Bx{},", i);
    server.On("/wexa/userprops.php", Reply::Ok(gifts));
    log.Allow("Unable to parse currencies part");
    log.Allow("a fault");
    Playing::StartToCity(*this);
    SecondsUntilRequest("/wexa/userprops.php");
    Wait(2);
    // Equality shows both that the limit holds and that it was reached, so the crash below comes
    // when ordinary reports are used up.
    EXPECT_EQ(Requests(ErrorPage).size(), ExceptionReporter::MostReportsARun);

    Engine::Object::Create("Faulty").Add<Faulty>();
    ASSERT_TRUE(WaitUntil(&Engine::Application::IsQuitRequested, 30));
    const auto reports = Requests(ErrorPage);
    // Counts by the kind of report, since those made from the reply are in the same list.
    EXPECT_EQ(std::ranges::count(reports, "exception", [](const auto& report) { return report.Field("log"); }), 1);
}

TEST_F(OnlineGame, AnExceptionIsReportedOnceAndThenTheGameIsSavedAndEnds) {
    log.Allow("a fault");
    // The unanswered report keeps the game waiting, which opens a gap between the exception and
    // the end.
    server.On(std::string(ErrorPage), Reply::Silence());
    Playing::StartToCity(*this);
    Engine::Object::Create("Faulty").Add<Faulty>();
    Wait(5);
    EXPECT_FALSE(Engine::Application::IsQuitRequested()) << "The report is still under way.";
    // Written after the exception, so finding it on the disk proves that saving happens at the end
    // and not when the fault occurred.
    Storage::Get(StorageLifecycle::Game)->Root().Set("unsaved", "last words");

    ASSERT_TRUE(WaitUntil(&Engine::Application::IsQuitRequested, 30));

    EXPECT_NE(Engine::Application::ExitCode(), 0);
    // Faulty stays in the scene while the report is under way, yet a single report goes out.
    ASSERT_THAT(Requests(ErrorPage), SizeIs(1));
    EXPECT_EQ(Requests(ErrorPage).front().Field("log"), "exception");
    EXPECT_THAT(Requests(ErrorPage).front().Field("stacktrace").value(), HasSubstr("InvalidOperationError: a fault"));
    const Platform::Path folder = files.DataFolder() / "Storage/Player/Game";
    // Takes the last file in the listing as the save to read.
    EXPECT_THAT(files.Read(folder / files.List(folder).back()), HasSubstr("last words"));
}

TEST_F(OnlineGame, WithoutAServerAnExceptionEndsTheGameAtOnce) {
    Configure("");
    log.Allow("a fault");
    Playing::StartToCity(*this);
    Engine::Object::Create("Faulty").Add<Faulty>();
    // With no server there is no report to wait for, so three frames are enough.
    Step(3);

    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

} // namespace
