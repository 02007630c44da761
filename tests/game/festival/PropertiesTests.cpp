/*
 * Checks how festival properties are built from plan text: a key with a type becomes an object,
 * and the names in its values become links to other objects. The tests parse a plan with
 * Properties::FromText, either the shared one or a small one written in place, then fetch objects
 * by key or follow them down from the list of festivals. Where a text is faulty on purpose, a
 * LogCapture is told which messages to allow before the step that causes them, and the tests look
 * both at the message and at what is left of the plan.
 */
#include "game/festival/FestivalPlan.h"
#include "game/festival/properties/ActivityProperties.h"
#include "game/festival/properties/RequirementProperties.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace KVBFestivalSystem {
namespace {

using testing::HasSubstr;

// Both phases name fair_balloons first in their activities, and both must hold the same object.
// The comparisons are between the handles the getters return, so an equal copy would not do.
TEST(FestivalPropertiesTest, ReadsTheGraphOnceAndSharesItsObjects) {
    const auto properties = Properties::FromText(Testing::Plan);
    const auto& festivals = properties->FestivalSystemProperties().FestivalProperties();
    ASSERT_EQ(festivals.size(), 2u);
    const FestivalPhaseProperties& pre = *festivals[0]->StartPhase();
    EXPECT_EQ(pre.PhaseTags(), std::vector{FestivalPhaseTag::PrePhase});
    const auto delivery = pre.Transitions()[0]->NextPhase();
    EXPECT_EQ(delivery->PhaseTags(), std::vector{FestivalPhaseTag::DeliveryPhase});
    EXPECT_EQ(delivery->Activities()[0], pre.Activities()[0]);
    EXPECT_EQ(pre.CollectChildren().size(), 3u);

    // A lookup by key has to lead to the object that the phase's own requirements hold, whichever
    // way it was reached first.
    const auto requirement = properties->GetProperties<FestivalDeliveryRequirementProperties>("fair_delivery_req");
    EXPECT_EQ(requirement->Currencies().ToString(), "{token:10,crate:2}");
    EXPECT_EQ(requirement->BrokenAttraction(), FestivalBuildingChildType::Attraction2);
    EXPECT_EQ(delivery->CollectRequirements<FestivalDeliveryRequirementProperties>().front(), requirement);
    EXPECT_EQ(properties->GetBaseKeysWithType("festival"), (std::vector<std::string>{"fair", "second"}));
    // Asking for a key as the wrong kind of properties throws instead of giving null, so a caller
    // cannot mistake it for a missing key.
    EXPECT_THROW(properties->GetProperties<FestivalPhaseProperties>("fair_line"), InvalidCastError);
}

// Tags without stars are passed over and the first one with stars decides: a skips DeliveryPhase
// and gets 2, b stops at EndPhase1Stars and gets 1 although a tag for 3 follows, and c has no tags
// and gets 0.
TEST(FestivalPropertiesTest, StarsComeFromTheFirstEndTag) {
    const auto properties = Properties::FromText(R"(
a.type = festivalPhase
a.phaseTags = [DeliveryPhase, EndPhase2Stars]
b.type = festivalPhase
b.phaseTags = [EndPhase1Stars, EndPhase3Stars, Nonsense]
c.type = festivalPhase
festivalSystem.festivals = []
)");
    Support::LogCapture log;
    log.Allow("Nonsense");
    EXPECT_EQ(properties->GetProperties<FestivalPhaseProperties>("a")->NumberOfStars(), 2);
    EXPECT_EQ(properties->GetProperties<FestivalPhaseProperties>("b")->NumberOfStars(), 1);
    // Of the three names in the list, the unknown one is dropped and the other two are kept, so
    // one bad tag does not cost the phase the rest.
    EXPECT_EQ(properties->GetProperties<FestivalPhaseProperties>("b")->PhaseTags().size(), 2u);
    EXPECT_EQ(properties->GetProperties<FestivalPhaseProperties>("c")->NumberOfStars(), 0);
}

TEST(FestivalPropertiesTest, ActivityValuesHaveTheirDefaults) {
    const auto properties = Properties::FromText(R"(
festivalSystem.festivals = []
plain.type = festivalCommercialConversion
half.type = festivalCommercialConversion
half.productionBoostMultiplier = 0.5
hot.type = festivalFindHotAirBalloons
video.type = festivalVideoWatching
sayings.type = festivalCharacterMessage
sayings.messages = [m, m, m]
m.type = festivalMessage
m.stringReference = hello
long.type = festivalExchange
long.analyticsEventName = aaaaaaaaaabbbbbbbbbbccccccccccddddddddddX
)");
    // The capture starts after parsing and still counts the message about the long name, because
    // these objects are built when GetProperties asks for them. No festival refers to them here.
    Support::LogCapture log;
    log.Allow("is missing");
    log.Allow("too long");
    const auto plain = properties->GetProperties<FestivalCommercialConversionProperties>("plain");
    EXPECT_FALSE(plain->ProductionBoostAvailable());
    EXPECT_EQ(plain->ProductionBoostMultiplier(), 1);
    // A boost counts as available once its multiplier is given, but 0.5 reads as 1. Whether there
    // is a boost and how much it gives are therefore separate questions.
    const auto half = properties->GetProperties<FestivalCommercialConversionProperties>("half");
    EXPECT_TRUE(half->ProductionBoostAvailable());
    EXPECT_EQ(half->ProductionBoostMultiplier(), 1);
    EXPECT_EQ(properties->GetProperties<FestivalFindHotAirBalloonsProperties>("hot")->BalloonReward().ToString(),
              "{token:1}");
    EXPECT_TRUE(properties->GetProperties<FestivalVideoWatchingProperties>("video")->Rewards().empty());
    // The same message listed three times stays three entries; a list is not thinned of its
    // duplicates.
    EXPECT_EQ(properties->GetProperties<FestivalCharacterMessageProperties>("sayings")->Messages().size(), 3u);
    // Four runs of ten letters and an X make 41 characters, one over the limit of 40. The name is
    // then left empty, not cut to fit.
    EXPECT_EQ(properties->GetProperties<FestivalExchangeProperties>("long")->AnalyticsEventName(), "");
    EXPECT_EQ(log.Count("Event name 'aaaaaaaaaabbbbbbbbbbccccccccccddddddddddX' is too long (expected 40, found 41)"),
              1);
}

// One broken festival must not take the others with it. Of the three listed, only the one with all
// it needs remains, and its last phase shows that an empty list of transitions is allowed.
TEST(FestivalPropertiesTest, AFestivalThatLacksWhatItNeedsIsLeftOut) {
    Support::LogCapture log;
    log.Allow("left out");
    log.Allow("is missing");
    log.Allow("does not exist");
    const auto properties = Properties::FromText(R"(
festivalSystem.festivals = [nophase, nocurrency, fine]
nophase.type = festival
nophase.startDate = 2027-01-01 00:00:00
nophase.expireDate = 2027-02-01 00:00:00
nophase.startPhase = gone
nocurrency.type = festival
nocurrency.startDate = 2027-01-01 00:00:00
nocurrency.expireDate = 2027-02-01 00:00:00
nocurrency.startPhase = ask
ask.type = festivalPhase
ask.phaseTransitions = [t]
t.type = festivalPhaseTransition
t.requirements = [d]
d.type = festivalDeliveryReq
d.requirements = [part]
part.type = festivalDelivery
part.contentMessage = m
part.successMessage = m
part.helperMessage = m
m.type = festivalMessage
fine.type = festival
fine.startDate = 2027-01-01 00:00:00
fine.expireDate = 2027-02-01 00:00:00
fine.startPhase = last
last.type = festivalPhase
last.phaseTransitions = []
)");
    const auto& festivals = properties->FestivalSystemProperties().FestivalProperties();
    ASSERT_EQ(festivals.size(), 1u);
    EXPECT_EQ(festivals[0]->BaseKey(), "fine");
    // The start phase is given but names an object that is not in the text, which counts as
    // missing just as if the line had been left out.
    EXPECT_EQ(log.Count("Festival 'nophase' is left out: nophase.startPhase is missing"), 1);
    // The fault lies deep in the chain ask, t, d, part, yet it removes the whole festival. The
    // message names the key that lacks the value, not the phase above it.
    EXPECT_EQ(log.Count("Festival 'nocurrency' is left out: part.currency is missing"), 1);
}

// A phase that leads back to itself cannot be finished before it is needed. The link that closes
// the circle is left null and the phase is still handed out, so code that follows transitions has
// to expect a null next phase.
TEST(FestivalPropertiesTest, ACycleIsReportedByItsNames) {
    Support::LogCapture log;
    log.Allow("refers back");
    const auto properties = Properties::FromText(R"(
festivalSystem.festivals = []
loop.type = festivalPhase
loop.phaseTransitions = [again]
again.type = festivalPhaseTransition
again.nextPhase = loop
)");
    const auto phase = properties->GetProperties<FestivalPhaseProperties>("loop");
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(phase->Transitions()[0]->NextPhase(), nullptr);
    EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("'loop' refers back to itself: loop -> again -> loop")));
}

} // namespace
} // namespace KVBFestivalSystem
