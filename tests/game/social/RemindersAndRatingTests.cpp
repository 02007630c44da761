#include "framework/storage/Storage.h"
#include "game/economy/InterestingRatingTriggerEvent.h"
#include "game/economy/KVBGameState.h"
#include "game/online/QuillonServerEventHandler.h"
#include "game/progression/rewards/DailyRewardsManager.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/loading/GameSceneRequest.h"
#include "game/shell/loading/Loader.h"
#include "platform/Settings.h"
#include "platform/stand_ins/KeptNotifications.h"
#include "support/EngineTest.h"
#include "support/Playing.h"

namespace {

using namespace testing;
using Platform::KeptNotifications;
namespace Playing = Support::Playing;
namespace Sight = Support::Sight;

class SocialGame : public Support::EngineTest {
protected:
    // The cast is to a reference, so with another notification service installed it throws instead
    // of handing back null.
    KeptNotifications& System() const {
        return dynamic_cast<KeptNotifications&>(Platform::Get<Platform::Notifications>());
    }
    // Posting only queues the event. The update makes the game handle it before the method
    // returns, so callers can look at the reminders at once.
    void GoAway() {
        Post(Platform::Events::Minimized{true});
        Engine::Application::Update();
    }
    void ComeBack() {
        Post(Platform::Events::Minimized{false});
        Engine::Application::Update();
    }
    // Works on a copy of the pending list, keeping its order. Several reminders can share an id:
    // the six that call the player back all have id 6.
    std::vector<KeptNotifications::Pending> Pending(int id) const {
        std::vector<KeptNotifications::Pending> pending = System().PendingNotifications();
        std::erase_if(pending, [id](const auto& p) { return p.notification.id != id; });
        return pending;
    }
    // The inner quotes make the search look for shown text rather than for an object's name.
    static bool Shows(std::string_view text) { return !Sight::Find(fmt::format("\"{}\"", text)).empty(); }
    bool AwaitText(std::string_view text, double seconds) {
        return WaitUntil([&] { return Shows(text); }, seconds);
    }
    static Save::Dictionary& PlayerRoot() {
        return TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Player)->Root();
    }
};

TEST_F(SocialGame, GoingAwaySchedulesTheRemindersAndComingBackTakesThemAway) {
    Playing::StartToCity(*this);
    EXPECT_THAT(System().Channels(),
                ElementsAre(Pair("FreeRewards", "Free rewards"), Pair("General", "General"), Pair("Profit", "Profit")));
    GoAway();
    const std::vector<KeptNotifications::Pending> comeBack = Pending(6);
    std::vector<int> delays;
    std::set<std::string> texts;
    for (const auto& [notification, due] : comeBack) {
        delays.push_back(notification.delaySeconds);
        texts.insert(notification.description);
        EXPECT_EQ(notification.channelId, "General");
        EXPECT_EQ(notification.title, "Calvoria");
    }
    // In days: 7, 15, 30, 60, 120 and 240. The set of texts below has six entries only if no two
    // of these reminders read the same.
    EXPECT_THAT(delays, ElementsAre(604800, 1296000, 2592000, 5184000, 10368000, 20736000));
    EXPECT_EQ(texts.size(), 6u);
    // Soonest first, numbered without gaps.
    const auto all = System().PendingNotifications();
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].notification.badgeCount, static_cast<int>(i) + 1);

    ComeBack();
    EXPECT_THAT(System().PendingNotifications(), IsEmpty());

    // Switched off in the settings, going away schedules nothing at all, whatever the id.
    KVBSettings::Instance().SetNotificationsEnabled(false);
    GoAway();
    EXPECT_THAT(System().PendingNotifications(), IsEmpty());
}

TEST_F(SocialGame, TheDailyRewardRemindsBeforeTheDayEndsAndOnceTheNextOneIsDue) {
    Playing::StartToCity(*this);
    KVBGameState::Instance()->SetLevel(6);
    // The level is set from outside, so the scene is loaded again before the daily rewards are
    // expected to have started.
    KVB::Loader::LoadScene(std::make_shared<KVB::GameSceneRequest>());
    Playing::AwaitScene(*this, "Game");
    Wait(2);
    ASSERT_TRUE(DailyRewardsManager::Instance()->HasStarted());
    // Goes away, notes delay and channel of the reminders with id 5, and comes back. Coming back
    // clears them, so a second call starts from an empty list.
    const auto reminders = [this] {
        GoAway();
        std::vector<std::pair<int, std::string>> found;
        for (const auto& [notification, due] : Pending(5))
            found.emplace_back(notification.delaySeconds, notification.channelId);
        ComeBack();
        return found;
    };
    // The day ends at midnight, twelve hours away: the first reminder would be due now, and is left out.
    // Measured from now, which is some seconds past noon by the time the city has loaded.
    const auto hoursAway = [](int hours) { return AllOf(Le(hours * 3600), Gt(hours * 3600 - 60)); };
    // With midnight twelve hours off, the reminder six hours before it is due in six hours.
    EXPECT_THAT(reminders(), ElementsAre(Pair(hoursAway(6), "FreeRewards")));
    DailyRewardsManager::Instance()->Collect();
    // After collecting, the next day counts, which ends in 36 hours. Its reminders come twelve and
    // six hours before that: 36 - 12 = 24 and 36 - 6 = 30.
    EXPECT_THAT(reminders(), ElementsAre(Pair(hoursAway(24), "FreeRewards"), Pair(hoursAway(30), "FreeRewards")));
}

TEST_F(SocialGame, NobodyIsAskedToAllowRemindersBeforeLevelFive) {
    // Set before the game starts, so that the whole run begins without an answer from the player.
    System().permission = Platform::Notifications::Permission::NotRequested;
    Playing::StartToCity(*this);
    GoAway();
    ComeBack();
    EXPECT_EQ(System().permission, Platform::Notifications::Permission::NotRequested);
    EXPECT_THAT(System().PendingNotifications(), IsEmpty());

    KVBGameState& state = *KVBGameState::Instance();
    // Experience is earned one level at a time, as in play, instead of setting the level directly.
    // The permission is expected to be granted by the time level 5 is reached.
    while (state.Level() < 5)
        state.EarnCurrencies({{std::string(TALMOEngine::Currencies::XP), state.GetXpForLevelsUp(1)}});
    EXPECT_EQ(System().permission, Platform::Notifications::Permission::Allowed);
    GoAway();
    EXPECT_THAT(Pending(6), SizeIs(6));
}

TEST_F(SocialGame, TheRatingQuestionFollowsAGoodMomentOfAnInterestingPlayer) {
    // The store page has to be in the settings file before the settings are installed again, and
    // both before the game starts.
    files.Write(files.DataFolder() / "settings.toml", "[links]\nstore_app_page = 'https://store.example/app'\n");
    Platform::Install<Platform::Settings>();
    Playing::StartToCity(*this);
    const auto levelUp = [] {
        TALMOEngine::InterestingRatingTriggerEvent::Send(KVBInterestingRatingTriggerEventType::LevelUp);
    };
    // Not before the server has marked the player as interesting.
    Wait(60);
    levelUp();
    EXPECT_FALSE(AwaitText("Do you enjoy playing Calvoria?", 30));

    // Calls the handler as if the server had sent a new token; this is what marks the player as
    // interesting.
    TALMOEngine::QuillonServerEventHandler::RecievedNewNonRegisteredEventToken()("t1");
    levelUp();
    // The question comes with a delay: not within 9 seconds of the trigger, but before 19 have
    // passed.
    Wait(9);
    EXPECT_FALSE(Shows("Do you enjoy playing Calvoria?"));
    ASSERT_TRUE(AwaitText("Do you enjoy playing Calvoria?", 10));
    Playing::Tap(*this, "\"Yes!\"");
    ASSERT_TRUE(AwaitText("Would you rate Calvoria in the store? It helps us a lot!", 5));
    Playing::Tap(*this, "\"Yes, sure\"");
    Wait(1);
    EXPECT_THAT(window.openedAddresses, ElementsAre("https://store.example/app?id=net.orvane.calvoria"));
    // Agreeing is remembered in the player's storage as text, which is what the last part of this
    // test relies on.
    EXPECT_EQ(PlayerRoot().Find("LastVersionReviewed_persistentkey")->ToString(), "113127");

    // Once agreed, never again.
    TALMOEngine::QuillonServerEventHandler::RecievedNewNonRegisteredEventToken()("t2");
    // A fresh token and eight days more would allow another question if the player had not agreed
    // already.
    clocks.Advance(8 * 24 * 3600);
    levelUp();
    EXPECT_FALSE(AwaitText("Do you enjoy playing Calvoria?", 30));
}

// Without a store page in the settings the dialogs run as usual and the answer is recorded, yet no
// address is opened.
TEST_F(SocialGame, AgreeingToRateWhereThereIsNoStorePageOpensNoPhoneStore) {
    Playing::StartToCity(*this);
    TALMOEngine::QuillonServerEventHandler::RecievedNewNonRegisteredEventToken()("t1");
    // The token alone brings no question. The minute passes first, then the trigger is sent.
    Wait(60);
    TALMOEngine::InterestingRatingTriggerEvent::Send(KVBInterestingRatingTriggerEventType::OpenNewIsland);
    ASSERT_TRUE(AwaitText("Do you enjoy playing Calvoria?", 30));
    Playing::Tap(*this, "\"Yes!\"");
    ASSERT_TRUE(AwaitText("Would you rate Calvoria in the store? It helps us a lot!", 5));
    Playing::Tap(*this, "\"Yes, sure\"");
    Wait(1);
    EXPECT_THAT(window.openedAddresses, IsEmpty());
    EXPECT_EQ(PlayerRoot().Find("LastVersionReviewed_persistentkey")->ToString(), "113127");
}

TEST_F(SocialGame, APlayerWhoIsNotEnjoyingItIsShownWhereToSaySo) {
    Playing::StartToCity(*this);
    TALMOEngine::QuillonServerEventHandler::RecievedNewNonRegisteredEventToken()("t1");
    Wait(60);
    TALMOEngine::InterestingRatingTriggerEvent::Send(KVBInterestingRatingTriggerEventType::OpenNewIsland);
    ASSERT_TRUE(AwaitText("Do you enjoy playing Calvoria?", 30));
    Playing::Tap(*this, "\"Not really\"");
    EXPECT_TRUE(AwaitText("Sorry to hear that", 5));
    // A "no" takes the mark of an interesting player away again, stored as the text "False".
    EXPECT_EQ(PlayerRoot().Find("UserInterestingForReview_persistentkey")->ToString(), "False");
    EXPECT_THAT(window.openedAddresses, IsEmpty());
}

} // namespace
