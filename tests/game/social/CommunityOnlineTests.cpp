/*
 * Plays the social menus against a loopback server: gift codes, the friend code and the newsletter
 * sign-up. The first fixture scripts the server's replies; its tests type and tap as a player
 * would, then compare the screen and the game state with the requests that the server received. A
 * gift or a sign-up is completed by closing a popup, so the tests do that before they look at the
 * result. The second fixture scripts no replies and reloads the city at chosen levels to see when
 * it invites the player to the newsletter.
 */
#include "base/text/Text.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/economy/KVBGameState.h"
#include "game/online/KVBWebService.h"
#include "game/shell/loading/GameSceneRequest.h"
#include "game/shell/loading/Loader.h"
#include "game/shell/loading/WelcomeSceneRequest.h"
#include "game/social/community/KVBNewsletterRequester.h"
#include "packages/cross_promo/CrossPromoConfig.h"
#include "packages/json/JsonHelper.h"
#include "platform/Images.h"
#include "support/Playing.h"
#include "support/ServerTest.h"

#include <thread>

namespace {

using namespace testing;
namespace Playing = Support::Playing;
namespace Sight = Support::Sight;
using Request = Support::LoopbackServer::Request;

constexpr std::string_view Api = "/wexa/api.php";

class CommunityOnline : public Support::ServerTest {
protected:
    CommunityOnline() {
        server.On("/wexa/userprops.php", Reply::Ok("userKey=K7Q2\nuserId=42"));
        server.On(std::string(Api), [this](const Request& request) {
            if (request.Field("action") == "register")
                return Reply::Ok("SUCCESS");
            if (request.Field("action") != "redeemcode_extended")
                return Reply::Status(404);
            std::this_thread::sleep_for(std::chrono::milliseconds(replyDelayMs));
            // The count covers all codes of a test: the first redemption pays 10 gold and later
            // ones are refused, whatever the code.
            return Reply::Ok(++redemptions == 1 ? "G10" : "GIFTCODE_ALREADY_USED");
        });
    }

    static bool Shows(std::string_view text) { return !Sight::Find(fmt::format("\"{}\"", text)).empty(); }
    bool AwaitText(std::string_view text, double seconds = 10) {
        return WaitUntil([&] { return Shows(text); }, seconds);
    }
    static Decimal Gold() { return KVBGameState::Instance()->Balance().GetValue("Gold"); }

    // Waits for the friend code to show before it goes on to the code field. It returns without
    // waiting for the server's answer, so callers must do that.
    void Redeem(std::string code) {
        Playing::Tap(*this, "Social");
        Playing::Tap(*this, "Gifts");
        ASSERT_TRUE(AwaitText("Your friend code: K7Q2"));
        Playing::Tap(*this, "Code");
        Type(std::move(code));
        Playing::Tap(*this, "Redeem");
    }

    /// Closes the popup that thanks the player for a gift, and lets the gift arrive.
    void AcceptTheGift() {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(AwaitText("Thank you"));
        Playing::Tap(*this, "\"Thank you\"");
        Wait(1);
    }

    std::atomic<int> redemptions = 0;
    int replyDelayMs = 0;
};

TEST_F(CommunityOnline, AGiftCodePaysOnce) {
    Playing::StartToCity(*this);
    const Decimal before = Gold();
    Redeem("  SUMMER25 ");
    // The reward waits for the community menu to close.
    Wait(2);
    Press(Platform::Key::Back);
    ASSERT_NO_FATAL_FAILURE(AcceptTheGift());
    EXPECT_EQ(Gold(), before + 10);
    // The blanks typed around the code are cut off before it is sent.
    EXPECT_EQ(Requests(Api).back().Field("code"), "SUMMER25");

    Redeem("SUMMER25");
    EXPECT_TRUE(AwaitText("You have redeemed this gift code already."));
    Wait(1);
    EXPECT_EQ(Gold(), before + 10);
}

TEST_F(CommunityOnline, AGiftArrivesThoughItsPopupWasClosedBeforeTheAnswer) {
    server.On(std::string(Api), [this](const Request& request) {
        if (request.Field("action") != "redeemcode_extended")
            return Reply::Status(404);
        // Holds the answer back for 400 ms, so that the player can close the popup while the
        // request is still under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return Reply::Ok(++redemptions == 1 ? "G10,C500" : "UNKNOWN_CODE");
    });
    Playing::StartToCity(*this);
    const Decimal before = Gold();
    Redeem("WINTER");
    Press(Platform::Key::Back);
    Wait(2);
    Press(Platform::Key::Back);
    ASSERT_NO_FATAL_FAILURE(AcceptTheGift());
    EXPECT_EQ(Gold(), before + 10);
}

TEST_F(CommunityOnline, ThePlayerSignsUpForTheNewsletter) {
    Playing::StartToCity(*this);
    Playing::Tap(*this, "Social");
    Playing::Tap(*this, "Newsletter");
    Playing::Tap(*this, "Name");
    Type("Ada");
    Playing::Tap(*this, "Email");
    Type("ada@example.org");
    Playing::Tap(*this, "Submit");
    ASSERT_TRUE(AwaitText("We have signed up ada@example.org. Welcome aboard!"));
    EXPECT_EQ(Requests(Api).back().Field("email"), "ada@example.org");
    // The server has accepted, but the game records the subscription once the player closes the
    // message with OK.
    EXPECT_FALSE(KVBNewsletterRequester::Instance()->Subscribed());
    Playing::Tap(*this, "\"OK\"");
    Wait(1);
    EXPECT_TRUE(KVBNewsletterRequester::Instance()->Subscribed());
    EXPECT_FALSE(Shows("Sign up for the newsletter"));
}

// The popup checks what the player typed before it sends anything: a name first, whatever the address, and then an
// address with an at sign.
TEST_F(CommunityOnline, TheNewsletterWantsANameAndAnAddressBeforeItSends) {
    Playing::StartToCity(*this);
    Playing::Tap(*this, "Social");
    Playing::Tap(*this, "Newsletter");
    // Taps Submit and tells whether the message came. It also closes the message, so that the next
    // attempt starts from the form again; if none came, there is no OK to tap.
    const auto refuses = [&](std::string_view message) {
        Playing::Tap(*this, "Submit");
        const bool isShown = AwaitText(message, 5);
        if (isShown)
            Playing::Tap(*this, "\"OK\"");
        Wait(1);
        return isShown;
    };
    EXPECT_TRUE(refuses("Please enter your name."));
    Playing::Tap(*this, "Email");
    Type("ada@example.org");
    EXPECT_TRUE(refuses("Please enter your name."));

    // Opening it again empties both fields.
    Press(Platform::Key::Back);
    Wait(1);
    Playing::Tap(*this, "Newsletter");
    Playing::Tap(*this, "Name");
    Type("Ada");
    // What is typed goes on the end of what the field holds.
    for (const std::string_view typed : {"", "ada", ".example.org", " at example.org"}) {
        SCOPED_TRACE(typed);
        // The field grows from "" to "ada", "ada.example.org" and "ada.example.org at
        // example.org". None of these holds an at sign, so each round is refused for the same
        // reason.
        Playing::Tap(*this, "Email");
        Type(std::string(typed));
        EXPECT_TRUE(refuses("Please enter a valid e-mail address."));
    }
    EXPECT_TRUE(Shows("Sign up for the newsletter"));
    const auto isSignUp = [](const Request& request) { return request.Field("action") == "register"; };
    EXPECT_EQ(std::ranges::count_if(Requests(Api), isSignUp), 0);
}

TEST_F(CommunityOnline, AFriendCodeIsShownWithoutItsControlsAndSentBackAsItCame) {
    // Mixes a direction override, a bell, an escape and a direction isolate into the letters, then
    // adds a colour tag and a format placeholder. The tag and the {0} must come through as plain
    // text, with nothing filled in.
    const std::string code = "\u202EK7\aQ2\x1b\u2066<color=#FF0000>{0}</color>";
    const std::string shown = "Your friend code: K7Q2<color=#FF0000>{0}</color>";
    server.On("/wexa/userprops.php", Reply::Ok("userKey=" + code + "\nuserId=42"));
    Playing::StartToCity(*this);
    Playing::Tap(*this, "Social");
    EXPECT_TRUE(AwaitText(shown, 20));
    Playing::Tap(*this, "Gifts");
    EXPECT_TRUE(AwaitText(shown));
    Press(Platform::Key::Back);
    Wait(1);
    Press(Platform::Key::Back);
    Wait(1);
    Playing::Tap(*this, "Settings");
    EXPECT_TRUE(AwaitText(shown));

    // The cleaning is for display: the stored key keeps all its characters, and the next request
    // sends it back unchanged.
    EXPECT_EQ(KVBWebService::Instance()->UserKey(), code);
    KVBWebService::Instance()->ForcePullRequest();
    // The first request came with the start of the game; the second is the one forced above.
    ASSERT_TRUE(WaitUntil([&] { return Requests("/wexa/userprops.php").size() == 2; }, 5));
    EXPECT_EQ(Requests("/wexa/userprops.php").back().Field("userKey"), code);
}

TEST_F(CommunityOnline, RepliesThatAreNoneOfTheAnswersAreLoggedInShort) {
    // 4 << 20 makes 4,194,304 characters, a reply that is neither a gift nor a refusal that the
    // game knows.
    const std::string huge(4 << 20, 'x');
    server.On(std::string(Api), Reply::Ok(huge));
    log.Allow("The newsletter sign-up was refused");
    log.Allow("Result did not have currencies");
    Playing::StartToCity(*this);
    Redeem("SUMMER25");
    Wait(2);
    Press(Platform::Key::Back);
    Playing::Tap(*this, "Newsletter");
    Playing::Tap(*this, "Name");
    Type("Ada");
    Playing::Tap(*this, "Email");
    Type("ada@example.org");
    Playing::Tap(*this, "Submit");
    Wait(2);

    // The expected lines use Text::Quote too, so the test follows whatever that function makes of
    // a long text. Other lines may stand in the log beside these two.
    EXPECT_THAT(log.Take(),
                IsSupersetOf({"[Game server] redeemcode_extended: Result did not have currencies: " + Text::Quote(huge),
                              "[Game server] register: The newsletter sign-up was refused: " + Text::Quote(huge)}));
}

} // namespace

namespace {

namespace Playing = Support::Playing;
namespace Sight = Support::Sight;

class NewsletterInvitation : public Support::EngineTest {
protected:
    // Sets the level before the load, so that the city starts with it, and then gives the
    // invitation time to appear.
    void ReloadCityAtLevel(int level) {
        KVBGameState::Instance()->SetLevel(level);
        WorldMapController::SetOpenIslandOnLoad(true);
        KVB::Loader::LoadScene(std::make_shared<KVB::GameSceneRequest>());
        Playing::AwaitScene(*this, "Game");
        Wait(2);
    }
    static bool Invited() { return !Sight::Find("\"Newsletter\"").empty(); }
    static KVBNewsletterRequester& Requester() { return *KVBNewsletterRequester::Instance(); }
};

TEST_F(NewsletterInvitation, ComesFromLevelFifteenAndTenLevelsAfterEachRefusal) {
    Playing::StartToCity(*this);
    EXPECT_FALSE(Invited());
    ReloadCityAtLevel(40);
    ASSERT_TRUE(Invited());
    Playing::Tap(*this, "\"No, thanks\"");
    Wait(1);
    // From level 40 the next invitation is due at 45, not at 50: the levels run in tens from
    // fifteen, as 15, 25, 35, 45.
    EXPECT_EQ(Requester().NextShowPopupLevel(), 45);

    ReloadCityAtLevel(44);
    EXPECT_FALSE(Invited());
    ReloadCityAtLevel(45);
    Playing::Tap(*this, "\"Yes!\"");
    ASSERT_TRUE(WaitUntil([] { return !Sight::Find("\"Sign up for the newsletter\"").empty(); }, 5));
    Press(Platform::Key::Back);
    Wait(1);
    // Saying yes and then leaving the form counts as a refusal too: the next invitation moves from
    // 45 to 55, and the player is not subscribed.
    EXPECT_EQ(Requester().NextShowPopupLevel(), 55);
    EXPECT_FALSE(Requester().Subscribed());

    // A subscriber is never asked again, not even in a new game.
    Requester().MarkAsSubscribed(KVBNewsletterRequester::SubscriptionSource::OrvaneMenu);
    // Level 60 is past the 55 at which the next invitation was due, so it is the subscription that
    // holds it back.
    ReloadCityAtLevel(60);
    EXPECT_FALSE(Invited());
}

} // namespace
