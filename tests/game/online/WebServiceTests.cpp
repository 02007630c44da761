/*
 * Tests the web service by itself, without the rest of the game: when it pulls, how it applies and
 * keeps a reply, and how actions call back. StartService creates the service and, when called
 * again, imitates a restart that goes through the disk. Pull sets the server's next reply and
 * forces a request, so StartService has to come first. A request describes the state before its
 * own reply is applied, which several checks on the last request depend on.
 */
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/Storage.h"
#include "game/online/KVBWebService.h"
#include "game/online/QuillonServerEventHandler.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "support/Mutation.h"
#include "support/ServerTest.h"

namespace {

using namespace testing;
using TALMO::Storage::Storage;
using TALMOEngine::Currencies;
namespace Tokens = TALMOEngine::QuillonServerEventHandler;

constexpr std::string_view PullPage = "/wexa/userprops.php";
// Mixes good values with awkward ones: spaces round a key, a currency given twice, gift codes that
// are unknown or have no number, and repeated and empty tokens. The mutation test also uses it as
// its starting text.
const std::string FullReply = "userKey = FRIEND\nuserId=9000000000\nundelivered=C100.50,G5,D7,XP10,C1,Q3,Gx\n"
                              "friendrewards=G2,B9\nallow_iap_deals=FALSE\nupdate_available=true\nsaletype=gold\n"
                              "saleseconds=3600.5\nspecials=a,b\ndaysPlayed=12\nis_cheater=true\ncheater_value=2\n"
                              "adjust_registered_token=A\nadjust_tokens=A,B,B,,C\nmax_interstitials=7\n"
                              "upspeedCostCashMultiplier=0\ncommercialBuildingProfitMultiplier=1.5\n";

class WebServiceTest : public Support::ServerTest {
protected:
    // The scheduler is created before any service. Most of these tests have no crane manager, so
    // the message about that is expected.
    WebServiceTest() {
        Engine::Object::Create("Scheduler").Add<TALMO::Scheduling::Scheduler>();
        Engine::Application::SetTargetFrameRate(20);
        log.Allow("we have no Builder Manager");
    }

    /// From what is on the disk, as after a restart.
    void StartService() {
        // The order matters: save while the old service still exists, let its destruction take
        // effect, and only then empty the cache. The new service then has to read its state from
        // the disk and cannot find it in memory.
        if (service) {
            Storage::SaveAll();
            service->Owner().Destroy();
            Step();
            Storage::ClearStorageCache();
        }
        service = KVBWebService::AddTo(Engine::Object::Create("WebService"));
        Step();
    }

    void Pull(std::string reply) {
        server.On(std::string(PullPage), Reply::Ok(std::move(reply)));
        service->ForcePullRequest();
        // A forced pull must leave without waiting for the timetable.
        EXPECT_EQ(SecondsUntilRequest(PullPage), 0);
    }

    // Empty until the first StartService, which is how that method tells a first start from a
    // restart.
    Handle<KVBWebService> service;
};

TEST_F(WebServiceTest, PullsEveryQuarterOfAnHourAndBacksOffFromTheLastSuccess) {
    server.On(std::string(PullPage), Reply::Ok(""));
    StartService();
    EXPECT_EQ(SecondsUntilRequest(PullPage), 10);

    server.On(std::string(PullPage), Reply::Status(500));
    // Times are counted from the last success, at 0, and summed up, since each wait is measured
    // from the attempt before.
    std::vector<long> attempts{0};
    for (int i = 0; i < 7; ++i)
        attempts.push_back(attempts.back() + SecondsUntilRequest(PullPage));
    const auto about = [](long seconds) { return AllOf(Ge(seconds - 3), Le(seconds + 3)); };
    // The first attempt comes after the usual 900 seconds. The waits after the failures are then
    // 60, 60, 120, 240, 120 and 10, each total with 3 seconds of tolerance.
    EXPECT_THAT(attempts, ElementsAre(0, about(900), about(960), about(1020), about(1140), about(1380), about(1500),
                                      about(1510)));
    EXPECT_EQ(log.Count("[Game server] userprops.php: Server error: HTTP 500"), 7);

    Pull("");
    Wait(300);
    StartService();
    // The time of the last success survives the restart: of the 900 seconds 300 have passed, so
    // 600 remain.
    EXPECT_THAT(SecondsUntilRequest(PullPage), about(600));
}

TEST_F(WebServiceTest, ASilentServerGetsOnePullAtATime) {
    server.On(std::string(PullPage), Reply::Silence());
    StartService();
    SecondsUntilRequest(PullPage);

    service->ForcePullRequest();
    // The forced pull does not overtake the one still waiting. It goes out 40 seconds later, once
    // the silent one has been given up.
    EXPECT_EQ(SecondsUntilRequest(PullPage), 30 + 10);
}

TEST_F(WebServiceTest, AppliesAReplyAndStandsOnItAfterARestart) {
    std::vector<std::string> newTokens;
    Tokens::RecievedNewNonRegisteredEventToken() += [&](const std::string& token) { newTokens.push_back(token); };
    StartService();
    // The new multiplier of 1.5 is not yet in force when the event fires; listeners still see 1.
    service->PullRequestCompleted += [&] { EXPECT_EQ(service->Multipliers().CommercialBuildingProfitMultiplier, 1); };
    Pull(FullReply);
    const DateTime saleEnd = clocks.utcNow.AddSeconds(3600.5);
    EXPECT_TRUE(service->UpdateAvailable());
    // Cash is 100.50 + 1 = 101.50. The entries D7, Q3 and Gx add nothing and do not spoil the
    // others.
    EXPECT_EQ(service->Undelivered().ToString(), "{Cash:101.50,Gold:5.0,XP:10.0}");
    // Cleared before the restart, so that the check below shows a delivered gift does not return
    // from the disk.
    service->ClearUndelivered();

    StartService();
    EXPECT_EQ(service->UserKey(), "FRIEND");
    EXPECT_EQ(service->UserId(), 9'000'000'000);
    EXPECT_TRUE(service->Undelivered().IsEmpty());
    EXPECT_EQ(service->FriendRewards(), Currencies(Currencies::Gold, 2));
    EXPECT_EQ(service->Sale(), "gold");
    EXPECT_EQ(service->SaleExpiry(), saleEnd);
    EXPECT_THAT(service->Specials(), ElementsAre("a", "b"));
    EXPECT_TRUE(service->IsCheater() && service->UseBadge() && !service->UseIAPDeal());
    EXPECT_EQ(service->GetApiProperty("max_interstitials"), "7");
    // The reply asked for 0, which is raised to 0.1 so that the cost cannot vanish.
    EXPECT_EQ(service->Multipliers().UpspeedCostCashMultiplier, 0.1_m);
    EXPECT_EQ(service->Multipliers().CommercialBuildingProfitMultiplier, 1.5_m);

    // Leaves most keys out. The sale and the earlier day count stay, since "many" is no number,
    // while the deals go back to being allowed and the user's key and id are removed.
    Pull("adjust_registered_token=A\nadjust_tokens=C,D\ndaysPlayed=many\nuserId=-1");
    // A is registered and the repeated B is announced once. C comes again in the second reply but
    // was known by then, so D is the only new one there.
    EXPECT_THAT(newTokens, ElementsAre("B", "C", "D"));
    EXPECT_EQ(service->Sale(), "gold");
    EXPECT_EQ(service->DaysPlayed(), 12);
    EXPECT_TRUE(service->UseIAPDeal());
    const Save::Dictionary& player = Storage::Get(TALMO::Storage::StorageLifecycle::Player)->Root();
    EXPECT_FALSE(player.Contains("userKey") || player.Contains("userId"));
    // This request was sent before its reply took the key away, so it still carries FRIEND. The
    // session count is 2 because of the restart.
    EXPECT_THAT(Requests(PullPage).back().body, AllOf(HasSubstr("&userKey=FRIEND&"), EndsWith("&sessions=2")));
}

TEST_F(WebServiceTest, AGarbledReplyTakesTheFriendCodeAwayAndSaysSoInShort) {
    StartService();
    Pull("userKey=FRIEND");
    Engine::RandomSource random(7);
    const std::string garbage = Support::RandomBytes(5000, random);
    Pull(garbage);

    EXPECT_EQ(service->UserKey(), "");
    // The 5000 bytes are cut down to a line of under 300 characters that still states the full
    // size, and it is logged once.
    EXPECT_THAT(log.Take(), Contains(AllOf(StartsWith("[Game server] userprops.php: The reply names no userKey"),
                                           EndsWith("... (5000 bytes)"), SizeIs(Lt(300))))
                                .Times(1));
}

TEST_F(WebServiceTest, AKeyTooLongForAFriendCodeIsNoneAndGoesOutWithNothing) {
    // As an earlier version may have kept it.
    Storage::Get(TALMO::Storage::StorageLifecycle::Player)->Root().Set("userKey", std::string(60'000, 'k'));
    StartService();
    EXPECT_EQ(service->UserKey(), "");
    // 64 characters are still accepted; this pins the upper limit from below.
    const std::string longest(64, 'k');
    Pull("userKey=" + longest);
    EXPECT_EQ(service->UserKey(), longest);

    Pull("userKey=" + std::string(60'000, 'k'));
    EXPECT_EQ(service->UserKey(), "");
    EXPECT_THAT(log.Take(), Contains(AllOf(StartsWith("[Game server] userprops.php: The reply's userKey is too long"),
                                           EndsWith("... (60000 bytes)")))
                                .Times(1));

    Pull("userKey=FRIEND");
    // The request went out before FRIEND was applied, so it shows what followed the overlong key:
    // an empty field and a body under 4 KiB.
    EXPECT_THAT(Requests(PullPage).back().body, AllOf(HasSubstr("&userKey=&"), SizeIs(Lt(4 << 10))));
}

TEST_F(WebServiceTest, WithoutARegisteredTokenTheFirstEverStandsInForIt) {
    std::vector<std::string> newTokens;
    Tokens::RecievedNewNonRegisteredEventToken() += [&](const std::string& token) { newTokens.push_back(token); };
    Tokens::HandleQuillonTokens("X", std::nullopt);
    // The first call made X stand in for the registered token, so X is not announced here and Y
    // is.
    Tokens::HandleQuillonTokens("X,Y", std::nullopt);

    EXPECT_THAT(newTokens, ElementsAre("Y"));
    EXPECT_THAT(log.Take(), AllOf(SizeIs(2), Each(HasSubstr("'adjust_registered_token'"))));
}

TEST_F(WebServiceTest, ValuesThatWouldOverflowAreIgnored) {
    const std::string largest = Decimal::Max().ToString();
    StartService();
    // Twice the largest amount would overflow when added, so the cash is dropped while the 1 gold
    // beside it counts: five replies give 5 gold. The sale's end and the multiplier stay as they
    // were.
    for (const char* seconds : {"NaN", "Infinity", "1e15", "1000000000000000", "-1000000000000000"})
        Pull(fmt::format("saleseconds={0}\nundelivered=C{1},C{1},G1\nupspeedCostCashMultiplier={1}", seconds, largest));

    EXPECT_EQ(service->SaleExpiry(), DateTime::Max());
    EXPECT_EQ(service->Undelivered(), Currencies(Currencies::Gold, 5));
    EXPECT_EQ(service->Multipliers().UpspeedCostCashMultiplier, 1);
}

TEST_F(WebServiceTest, AnyNumberOfCranesIsDeliveredAtOnceAndMoreCanStillBeBought) {
    Engine::Object& object = Engine::Object::Create("Cranes");
    // The manager exists before the service starts, so the cranes in the replies have somewhere to
    // go.
    KVBBuilderManager& cranes = object.Add<KVBBuilderManager>();
    object.Add<TALMOEngine::Serializing>(std::string(KVBBuilderManager::StorageKey));
    StartService();

    Pull("undelivered=B2000000000");
    // The count is already at its limit of 2,000,000,000, so these 7 change nothing, and neither
    // does the larger gift further down.
    Pull("undelivered=C1,B7");

    EXPECT_EQ(cranes.MaxBuildCount(), 2'000'000'000);
    EXPECT_EQ(cranes.GoldCraneCount(), 2'000'000'000 - KVBBuilderManager::InitialCraneCount);

    Pull("undelivered=B2147483647");
    // Adding cranes directly may go past the limit for gifts: 2,000,000,010 still fits in an int.
    cranes.AddCranes(10, true);
    EXPECT_EQ(cranes.MaxBuildCount(), 2'000'000'010);
}

TEST_F(WebServiceTest, NoMutatedReplyThrowsOrSpoilsTheSave) {
    log.Allow("Unable to parse currencies part");
    log.Allow("adjust_registered_token");
    // A fixed seed, so that a reply which causes a failure turns up again in the next run.
    Engine::RandomSource random(1);
    StartService();
    for (int i = 1; i <= 400; ++i) {
        Pull(Support::Mutate(FullReply, random));
        // Every 40th reply is followed by a restart, ten in all, to show that what the damaged
        // replies left behind can still be saved and read.
        if (i % 40 == 0) {
            const std::string userKey = service->UserKey();
            StartService();
            EXPECT_EQ(service->UserKey(), userKey);
        }
    }
}

TEST_F(WebServiceTest, AnActionFollowsTheShortSetOfFieldsAndCallsBack) {
    std::vector<std::pair<bool, std::string>> responses;
    StartService();
    // One reply for each outcome: a text, an empty body, which counts as a failure, an HTTP error
    // and no answer.
    for (const Reply& reply : {Reply::Ok("ok=1"), Reply::Ok(""), Reply::Status(500), Reply::Silence()}) {
        server.On("/wexa/api.php", reply);
        service->SendWebRequest(
            service->RedeemCode("a&b"), [&](const auto& r) { responses.emplace_back(r.IsSuccess, r.Text); }, 1);
        // Slightly longer than the timeout of 1 given above, so that the silent request has called
        // back before the next one starts.
        Wait(1.1);
    }

    EXPECT_THAT(responses, ElementsAre(Pair(true, "ok=1"), Pair(false, "Empty Text"), Pair(false, "HTTP 500"),
                                       Pair(false, HasSubstr("Timeout"))));
    EXPECT_THAT(Requests("/wexa/api.php").at(0).body,
                AllOf(HasSubstr("&userKey=&userId=-1&game_version="), Not(HasSubstr("locale")),
                      EndsWith("&sessions=1&action=redeemcode_extended&code=a%26b")));
}

} // namespace
