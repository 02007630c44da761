/*
 * Drives a festival director by hand through the shared plan: a fake clock sets the time, and each
 * ProgressFestival call is one tick. The tests cover which festival starts, when its phases
 * change, how delivery and reward end it, and what follows. Where the order of events matters,
 * Listen records the director's events as short texts before the first tick. Phases and
 * requirements are fetched from the current festival after each change, since they belong to the
 * phase that is current at that time.
 */
#include "game/festival/FestivalPlan.h"
#include "game/festival/activities/FestivalBalloons.h"
#include "game/festival/activities/PropertyActivities.h"
#include "game/festival/requirements/FestivalDeliveryRequirement.h"
#include "game/festival/requirements/FestivalRewardAcceptedRequirement.h"
#include "game/festival/requirements/FestivalTimeRequirement.h"
#include "support/EngineTest.h"

namespace KVBFestivalSystem {
namespace {

using Testing::Directing;

struct DirectorTest : Support::EngineTest, Directing, Tracked {
    // An hour before the wait of fair_pre is over, so the fair starts in its first phase and stays
    // there until the clock is advanced.
    DirectorTest() : EngineTest(Support::EngineOptions{.now = DateTime(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc)}) {}

    void Listen(FestivalDirector& director) {
        director.FestivalStartedEvent +=
            Bind(this, [this](Festival& festival) { events.push_back("started " + festival.Props()->BaseKey()); });
        director.FestivalStoppedEvent +=
            Bind(this, [this](Festival& festival) { events.push_back("stopped " + festival.Props()->BaseKey()); });
        // Entering the first phase with the start of a festival raises no such event, which is why
        // the expected lists hold only "started" there.
        director.FestivalPhaseChangedEvent += Bind(this, [this](Festival&, FestivalPhase*, FestivalPhase* phase) {
            events.push_back("phase " + (phase ? phase->Props().BaseKey() : std::string("none")));
        });
    }

    // Gives an empty string when no festival or no phase is current, so a failed comparison prints
    // a text and doesn't crash.
    static std::string PhaseOf(const FestivalDirector& director) {
        const Festival* festival = director.CurrentFestival();
        return festival && festival->CurrentPhase() ? festival->CurrentPhase()->Props().BaseKey() : "";
    }

    std::vector<std::string> events;
};

TEST_F(DirectorTest, StartsTheFirstDueFestivalOnceTheTutorialIsOver) {
    tutorialFinished = false;
    const auto director = NewDirector();
    Listen(*director);
    director->ProgressFestival();
    EXPECT_EQ(director->CurrentFestival(), nullptr);

    // The director asks for this flag through a callback, so changing it here also reaches the
    // director that already exists.
    tutorialFinished = true;
    director->ProgressFestival();
    ASSERT_NE(director->CurrentFestival(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"started fair"});
    EXPECT_EQ(PhaseOf(*director), "fair_pre");
    // The first phase's soft cap limits the initial currency.
    EXPECT_EQ(director->CurrentFestival()->Wallet().Balance().ToString(), "{token:20,battery:0,citizen:0,crate:2}");
}

TEST_F(DirectorTest, AWindowHoldsItsStartButNotItsEnd) {
    // The exact expiry of the fair: its window is closed at this moment, while that of the second
    // festival has been open since 2 January.
    clocks.utcNow = DateTime(2027, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    auto director = NewDirector();
    director->ProgressFestival();
    EXPECT_EQ(director->CurrentFestival()->Props()->BaseKey(), "second");

    clocks.utcNow = DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // A new director, because the old one is already playing the second festival.
    director = NewDirector();
    director->ProgressFestival();
    EXPECT_EQ(director->CurrentFestival()->Props()->BaseKey(), "fair");
}

TEST_F(DirectorTest, PhasesFollowTheirTransitionsAndTheNextFestivalStartsAtTheEnd) {
    const auto director = NewDirector();
    Listen(*director);
    director->ProgressFestival();
    // Kept to compare with the next phase, which lists the same balloons: the activity has to
    // carry over as the same object.
    const auto balloons = director->CurrentFestival()->CurrentPhase()->GetFirstActivity<FestivalBalloons>();
    director->ProgressFestival();
    EXPECT_EQ(PhaseOf(*director), "fair_pre");

    // fair_wait lasts 302400 seconds (3.5 days, until 4 January 12:00) plus 3600, so it ends at
    // exactly 13:00, and reaching that moment is enough.
    clocks.Advance(3600);
    director->ProgressFestival();
    ASSERT_EQ(PhaseOf(*director), "fair_delivery");
    const FestivalPhase& delivery = *director->CurrentFestival()->CurrentPhase();
    EXPECT_EQ(delivery.GetFirstActivity<FestivalBalloons>(), balloons);
    EXPECT_NE(delivery.GetFirstActivity<FestivalTokenGenerator>(), nullptr);
    EXPECT_EQ(delivery.GetFirstActivity<FestivalCurrenciesExchange>(), nullptr);

    // A delivery completes its phase at once, without waiting for the tick.
    const auto request = delivery.GetFirstRequirement<FestivalDeliveryRequirement>();
    // A fraction and not a number out of 100: the wallet's 20 tokens and 2 crates cover the 10 and
    // 2 that are asked for.
    EXPECT_DOUBLE_EQ(request->DeliveryCompletionPercentage(), 1.0);
    EXPECT_TRUE(request->Deliver());
    EXPECT_EQ(PhaseOf(*director), "fair_end3");
    // The delivery took its price: 20 - 10 = 10 tokens and 2 - 2 = 0 crates.
    EXPECT_EQ(director->CurrentFestival()->Wallet().Balance().ToString(), "{token:10,battery:0,citizen:0,crate:0}");

    const auto reward =
        director->CurrentFestival()->CurrentPhase()->GetFirstRequirement<FestivalRewardAcceptedRequirement>();
    EXPECT_TRUE(reward->IsFestivalSuccess());
    EXPECT_EQ(reward->NumberOfStars(), 3);

    // Claiming pays the leftovers and ends the fair, and the second one, which is due, starts at once.
    events.clear();
    reward->ClaimReward();
    EXPECT_EQ(events, (std::vector<std::string>{"stopped fair", "started second"}));
    EXPECT_EQ(director->CompletedFestivals().back()->Wallet().Balance().SumValues(), 0);
}

TEST_F(DirectorTest, ATransitionWithoutRequirementsFiresAtTheNextTick) {
    clocks.utcNow = DateTime(2027, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    const auto director = NewDirector();
    Listen(*director);
    // The first tick only starts the festival, and the second fires the transition. As that names
    // no next phase, the festival stops.
    director->ProgressFestival();
    director->ProgressFestival();
    EXPECT_EQ(events, (std::vector<std::string>{"started second", "stopped second"}));
    EXPECT_EQ(director->CurrentFestival(), nullptr);
    // A festival is played once, even while its window lasts.
    director->ProgressFestival();
    EXPECT_EQ(director->CompletedFestivals().size(), 1u);
    EXPECT_EQ(director->CurrentFestival(), nullptr);
}

TEST_F(DirectorTest, TheEarliestTimeRequirementIsTheMinimumTime) {
    const auto director = NewDirector();
    director->ProgressFestival();
    clocks.Advance(3600);
    director->ProgressFestival();
    const FestivalPhase& phase = *director->CurrentFestival()->CurrentPhase();
    // The delivery is not done, so only the deadline counts: 8 days from the start.
    EXPECT_NEAR(phase.FindMinimumTimeRequirement().TotalHours(), 4 * 24 + 11, 1e-6);
    EXPECT_EQ(FestivalTimeRequirement::GetEarliestTimeRequirement(phase)->Props().BaseKey(), "fair_deadline");
}

} // namespace
} // namespace KVBFestivalSystem
