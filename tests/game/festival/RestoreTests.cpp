/*
 * Checks that a festival survives being saved and restored, and what becomes of it when the plan
 * no longer holds what the record names. The tests bring a director to the wanted phase by setting
 * the clock and calling ProgressFestival, take its record with Saved, and hand that to
 * RestoredDirector to compare the two. Completing a requirement does not move a restored festival
 * on by itself; that takes another ProgressFestival, which is why the state in between has to be
 * in the record.
 */
#include "base/save/SaveCodec.h"
#include "game/festival/FestivalPlan.h"
#include "game/festival/activities/FestivalBalloons.h"
#include "game/festival/requirements/FestivalDeliveryRequirement.h"
#include "game/festival/requirements/FestivalRewardAcceptedRequirement.h"
#include "support/EngineTest.h"

namespace KVBFestivalSystem {
namespace {

using Testing::Directing;

struct RestoreTest : Support::EngineTest, Directing {
    RestoreTest() : EngineTest(Support::EngineOptions{.now = DateTime(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc)}) {}

    /// The record as it would be read back, in a tree of its own.
    static KVB::StorageDictionary Saved(FestivalDirector& director) {
        // Going through the codec, instead of copying the tree, also shows that what the director
        // stores can be written and read. The result no longer changes with the director.
        return KVB::StorageDictionary(
            Save::DeserializeObject(Save::SerializeObject(director.Serialize().InternalDictionary())));
    }

    // Needs a running festival with a current phase, since neither pointer is checked.
    static FestivalPhase& PhaseOf(const FestivalDirector& director) {
        return *director.CurrentFestival()->CurrentPhase();
    }
};

TEST_F(RestoreTest, AFestivalComesBackInItsPhaseWithItsWalletAndCounters) {
    auto director = NewDirector();
    director->ProgressFestival();
    clocks.Advance(3600);
    director->ProgressFestival();
    auto balloons = PhaseOf(*director).GetFirstActivity<FestivalBalloons>();
    // Uses up a reward before saving, so that the comparison covers a counter already in use and
    // not only a fresh one.
    balloons->ConsumeCollectedReward(balloons->GetRandomReward(1));
    const std::string remaining = balloons->RemainingRewards().ToString();
    const std::string wallet = director->CurrentFestival()->Wallet().Balance().ToString();

    director = RestoredDirector(Saved(*director));
    ASSERT_NE(director->CurrentFestival(), nullptr);
    EXPECT_EQ(PhaseOf(*director).Props().BaseKey(), "fair_delivery");
    EXPECT_EQ(director->CurrentFestival()->Wallet().Balance().ToString(), wallet);
    EXPECT_EQ(PhaseOf(*director).GetFirstActivity<FestivalBalloons>()->RemainingRewards().ToString(), remaining);

    // A restored phase is only polled.
    const auto delivery = PhaseOf(*director).GetFirstRequirement<FestivalDeliveryRequirement>();
    EXPECT_TRUE(delivery->Deliver());
    EXPECT_EQ(PhaseOf(*director).Props().BaseKey(), "fair_delivery");
    // Saved between the delivery and the next poll, when the phase is still fair_delivery. Only
    // the requirement's own record tells that the delivery was made; without it the poll below
    // could not reach fair_end3.
    director = RestoredDirector(Saved(*director));
    EXPECT_TRUE(PhaseOf(*director).GetFirstRequirement<FestivalDeliveryRequirement>()->IsCompleted());
    director->ProgressFestival();
    EXPECT_EQ(PhaseOf(*director).Props().BaseKey(), "fair_end3");
}

// Otherwise a restart after claiming, before the transition has fired, would grant the building once more.
TEST_F(RestoreTest, AClaimedRewardStaysClaimed) {
    // With the clock set ahead before the fair starts, three polls are enough to take it to
    // fair_end0.
    clocks.utcNow = DateTime(2027, 1, 9, 0, 0, 0, DateTimeKind::Utc);
    auto director = NewDirector();
    for (int tick = 0; tick < 3; ++tick)
        director->ProgressFestival();
    ASSERT_EQ(PhaseOf(*director).Props().BaseKey(), "fair_end0");
    // Taken before the claim, because claiming in this director moves straight on to the next
    // festival and leaves no claimed phase to look at.
    const KVB::StorageDictionary unclaimed = Saved(*director);

    PhaseOf(*director).GetFirstRequirement<FestivalRewardAcceptedRequirement>()->ClaimReward();
    EXPECT_EQ(director->CurrentFestival()->Props()->BaseKey(), "second");

    // A restored phase waits for a poll, so after ClaimReward the requirement is still there and
    // its record can be read.
    director = RestoredDirector(unclaimed);
    auto reward = PhaseOf(*director).GetFirstRequirement<FestivalRewardAcceptedRequirement>();
    EXPECT_FALSE(reward->IsCompleted());
    const auto record = reward->Serialize();
    // The default is the opposite of what is expected, here and after the claim, so a record
    // without the key fails the test in both places.
    EXPECT_FALSE(record.Get(FestivalRewardAcceptedRequirement::RewardClaimedKey, true));
    reward->ClaimReward();
    EXPECT_TRUE(reward->Serialize().Get(FestivalRewardAcceptedRequirement::RewardClaimedKey, false));
}

TEST_F(RestoreTest, AFestivalThatTheFileNoLongerHoldsIsDroppedOrEnded) {
    auto director = NewDirector();
    director->ProgressFestival();
    KVB::StorageDictionary record = Saved(*director);

    // Works on a copy, since the untouched record is needed again for the lost festival below.
    KVB::StorageDictionary lostPhase(Save::CloneDictionary(*record.InternalDictionary()));
    lostPhase.GetStorageDict(FestivalDirector::CurrentFestivalKey)
        .GetStorageDict(Festival::CurrentPhaseKey)
        .Set(FestivalPhase::BaseKeyKey, std::string("fair_gone"));
    log.Allow("fair_gone");
    director = RestoredDirector(lostPhase);
    // It ended, so the next one that is due starts, and the fair is not played again.
    ASSERT_NE(director->CurrentFestival(), nullptr);
    EXPECT_EQ(director->CurrentFestival()->Props()->BaseKey(), "second");
    EXPECT_EQ(director->CompletedFestivals().front()->Props()->BaseKey(), "fair");
    EXPECT_EQ(log.Count("cannot be restored"), 1);

    // A festival whose own key is unknown is dropped whole, unlike one that only lost its phase:
    // it is not listed as completed, and the fair is free to start anew.
    record.GetStorageDict(FestivalDirector::CurrentFestivalKey).Set(Festival::BaseKeyKey, std::string("fete"));
    log.Allow("fete");
    director = RestoredDirector(record);
    EXPECT_EQ(log.Count("is no longer in the balance file"), 1);
    EXPECT_TRUE(director->CompletedFestivals().empty());
    EXPECT_EQ(director->CurrentFestival()->Props()->BaseKey(), "fair");
}

} // namespace
} // namespace KVBFestivalSystem
