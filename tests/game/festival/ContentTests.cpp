/*
 * Checks the festival content as data, without playing it: each test walks the festivals, their
 * phases, and the activities and transitions of each phase. Together the tests make sure that a
 * festival can be started, supplied and left again, so that one does not block the next. They rely
 * on one another in places; the order of delivery and deadline, for example, only means something
 * because another test demands the deadline. Where a test looks at one kind of activity, it also
 * counts what it found, so that it cannot pass without having checked anything.
 */
#include "game/festival/assets/FestivalCurrencySounds.h"
#include "game/festival/properties/ActivityProperties.h"
#include "game/festival/properties/RequirementProperties.h"
#include "game/festival/wallet/FestivalWallet.h"
#include "support/EngineTest.h"

namespace KVBFestivalSystem {
namespace {

constexpr std::string_view Grounds = "FestivalGrounds";

class FestivalContent : public Support::EngineTest {
protected:
    // Gives the start phase first and then the phases collected from it, so the tests treat the
    // start like any other phase. The pointers are shared, so the list stays valid on its own.
    static std::vector<std::shared_ptr<FestivalPhaseProperties>> PhasesOf(const FestivalProperties& festival) {
        std::vector<std::shared_ptr<FestivalPhaseProperties>> phases = festival.StartPhase()->CollectChildren();
        phases.insert(phases.begin(), festival.StartPhase());
        return phases;
    }

    static bool WaitsOnlyForTime(const FestivalPhaseTransitionProperties& transition) {
        // A transition without requirements is ruled out first, because all_of is true for an
        // empty list and would take it for one that waits for time.
        return !transition.Requirements().empty() &&
               std::ranges::all_of(transition.Requirements(), [](const auto& requirement) {
                   return dynamic_cast<const FestivalTimeRequirementProperties*>(requirement.get()) != nullptr;
               });
    }

    // Relies on the order of the enum: every tag from EndPhase0Stars upwards counts as an end, so
    // a tag for any other kind of phase has to be declared before it.
    static bool IsEnd(const FestivalPhaseProperties& phase) {
        return std::ranges::any_of(phase.PhaseTags(),
                                   [](FestivalPhaseTag tag) { return tag >= FestivalPhaseTag::EndPhase0Stars; });
    }

    Properties properties;
};

TEST_F(FestivalContent, EveryMonthHasAFestivalOfAboutAWeekForTenYears) {
    const auto& festivals = properties.FestivalSystemProperties().FestivalProperties();
    // Ten years of twelve months. The test stops here if the number is off, as the months below
    // would then tell little.
    ASSERT_EQ(festivals.size(), 120u);
    // Months are counted as year times twelve plus a month from 0 to 11, so adding one passes from
    // one year to the next without a special case. The festivals must therefore be listed in
    // order, with no month missing or doubled.
    int month = 2026 * 12 + 11;
    for (const auto& festival : festivals) {
        EXPECT_EQ(festival->StartDate().Year() * 12 + festival->StartDate().Month() - 1, month++)
            << festival->BaseKey();
        // Allows six to eight days.
        EXPECT_NEAR((festival->ExpireDate() - festival->StartDate()).TotalDays(), 7, 1) << festival->BaseKey();
    }
}

// A phase that cannot be left would hold up every later festival, since "expireDate" only gates the start.
TEST_F(FestivalContent, EveryPhaseHasAWayOut) {
    for (const auto& festival : properties.FestivalSystemProperties().FestivalProperties()) {
        for (const auto& phase : PhasesOf(*festival)) {
            const auto& transitions = phase->Transitions();
            if (IsEnd(*phase)) {
                // The way out of an end phase leads to no further phase and asks for the reward to
                // be accepted. The checks for time do not apply to it, so the loop goes on with
                // the next phase.
                EXPECT_TRUE(std::ranges::any_of(transitions, [](const auto& transition) {
                    return !transition->NextPhase() &&
                           !transition->template CollectRequirements<FestivalRewardAcceptedRequirementProperties>()
                                .empty();
                })) << phase->BaseKey();
                continue;
            }
            // At least one transition must open through time alone, so that a player who does
            // nothing still moves on.
            EXPECT_TRUE(std::ranges::any_of(transitions, [](const auto& transition) {
                return WaitsOnlyForTime(*transition);
            })) << phase->BaseKey();
            // Takes in every time requirement, including those combined with other requirements.
            // Each is reckoned from the start of the festival and must end strictly before the
            // festival expires.
            for (const auto& transition : transitions)
                for (const auto& requirement :
                     transition->template CollectRequirements<FestivalTimeRequirementProperties>())
                    EXPECT_LT(requirement->CalculateEndDate(festival->StartDate()), festival->ExpireDate())
                        << requirement->BaseKey();
        }
    }
}

TEST_F(FestivalContent, TheStartSetsBothCapsAndTheEndKeepsThem) {
    for (const auto& festival : properties.FestivalSystemProperties().FestivalProperties()) {
        const FestivalPhaseProperties& start = *festival->StartPhase();
        // Both caps are dereferenced below, so the test stops if either is missing.
        ASSERT_TRUE(start.WalletHardCap() && start.WalletSoftCap()) << festival->BaseKey();
        for (const FestivalCurrencyType kind : FestivalWallet::WalletCurrencyTypes) {
            EXPECT_GT(start.WalletSoftCap()->GetValue(kind), 0) << festival->BaseKey();
            // A hard cap below the soft cap would make the soft cap impossible to reach; equal
            // caps are allowed.
            EXPECT_GE(start.WalletHardCap()->GetValue(kind), start.WalletSoftCap()->GetValue(kind));
        }
        for (const auto& phase : PhasesOf(*festival)) {
            if (IsEnd(*phase)) {
                // An end phase that set a cap of its own would replace the one in force. Phases
                // between the start and the end are free to set caps.
                EXPECT_FALSE(phase->WalletHardCap() || phase->WalletSoftCap()) << phase->BaseKey();
            }
        }
    }
}

TEST_F(FestivalContent, DeliveriesNeedTheGroundsAndComeBeforeTheirDeadline) {
    for (const auto& festival : properties.FestivalSystemProperties().FestivalProperties()) {
        // Starts empty for each festival, so different festivals may use different generators.
        std::string generator;
        for (const auto& phase : PhasesOf(*festival)) {
            const auto& transitions = phase->Transitions();
            // Kept as an iterator rather than a yes or no, because its place in the list is
            // compared with that of the deadline further down.
            const auto delivers = std::ranges::find_if(transitions, [](const auto& transition) {
                return !transition->template CollectRequirements<FestivalDeliveryRequirementProperties>().empty();
            });
            // Searches the requirements of the whole phase, not only those of the delivering
            // transition, for one that names the grounds.
            const bool namesGrounds = !phase
                                           ->CollectRequirements<FestivalBuildingRequirementProperties>(
                                               [](const FestivalBuildingRequirementProperties& requirement) {
                                                   return requirement.BuildingName() == Grounds;
                                               })
                                           .empty();
            if (delivers != transitions.end()) {
                EXPECT_TRUE(namesGrounds) << phase->BaseKey();
                const auto deadline = std::ranges::find_if(
                    transitions, [](const auto& transition) { return WaitsOnlyForTime(*transition); });
                // Both iterators point into the same list, so this compares positions: the
                // delivery has to be listed before the first transition that waits only for time.
                EXPECT_LT(delivers, deadline) << phase->BaseKey();
            }
            // From the phase in which the grounds are built on, one generator keeps their stock.
            if (namesGrounds) {
                const auto found = std::ranges::find_if(phase->Activities(), [](const auto& activity) {
                    return activity->Type() == "festivalTokenGenerator";
                });
                // Has to stop the test, since the iterator is dereferenced in the lines that
                // follow.
                ASSERT_NE(found, phase->Activities().end()) << phase->BaseKey();
                // The cast is not checked at run time; it rests on the type name compared in the
                // search above.
                EXPECT_EQ(static_cast<const FestivalTokenGeneratorProperties&>(**found).BuildingName(), Grounds);
                // The first phase that names the grounds sets the key, and each later one must
                // repeat it. If the first has "a" and the next "b", the second phase fails.
                if (generator.empty())
                    generator = (*found)->BaseKey();
                EXPECT_EQ((*found)->BaseKey(), generator) << phase->BaseKey();
            }
        }
    }
}

// The intro shows the characters of the phase's delivery; one who asks for nothing in it would be left out.
TEST_F(FestivalContent, DeliveryIntrosNameOnlyWhatTheirDeliveryAsksFor) {
    int intros = 0;
    for (const auto& festival : properties.FestivalSystemProperties().FestivalProperties())
        for (const auto& phase : PhasesOf(*festival))
            for (const auto& activity : phase->Activities()) {
                // The cast gives null for any other kind of activity, which is how the intros are
                // picked out.
                const auto* intro =
                    dynamic_cast<const FestivalCharacterDeliveryIntroMessageProperties*>(activity.get());
                if (!intro)
                    continue;
                ++intros;
                const auto deliveries = phase->CollectRequirements<FestivalDeliveryRequirementProperties>();
                // Stops before front() is called on an empty list.
                ASSERT_FALSE(deliveries.empty()) << phase->BaseKey();
                EXPECT_FALSE(intro->MessageSequences().empty()) << intro->BaseKey();
                // Every character's entry names a currency, which must be among those of the
                // phase's first delivery.
                for (const auto& entry : intro->MessageSequences())
                    EXPECT_TRUE(deliveries.front()->Currencies().Contains(entry->CurrencyType()))
                        << intro->BaseKey() << " in " << phase->BaseKey() << ": " << entry->BaseKey();
            }
    EXPECT_GT(intros, 0);
}

// Balloons and videos come by chance, so every currency that a delivery asks for needs a source that the player can
// work: the grounds' generator, a converted building or the exchange.
TEST_F(FestivalContent, EveryDeliveredCurrencyHasASteadySource) {
    for (const auto& festival : properties.FestivalSystemProperties().FestivalProperties())
        for (const auto& phase : PhasesOf(*festival)) {
            // Collected anew for each phase, so a source in an earlier phase does not count for a
            // delivery in this one.
            std::set<std::string> steady;
            for (const auto& activity : phase->Activities()) {
                if (const auto* generator = dynamic_cast<const FestivalTokenGeneratorProperties*>(activity.get()))
                    steady.insert(generator->Profit().Name());
                if (const auto* conversion =
                        dynamic_cast<const FestivalCommercialConversionProperties*>(activity.get()))
                    steady.insert(conversion->WalletCurrency().Name());
                // An exchange can hold several offers, and the tokens of each count as a source.
                if (const auto* exchange = dynamic_cast<const FestivalCurrenciesExchangeProperties*>(activity.get()))
                    for (const auto& offer : exchange->Exchanges())
                        steady.insert(offer->Tokens().Name());
            }
            // Goes through all deliveries of the phase and every currency in them; the amounts
            // play no part, only whether there is a source for the name.
            for (const auto& delivery : phase->CollectRequirements<FestivalDeliveryRequirementProperties>())
                for (const auto& [name, amount] : delivery->Currencies())
                    EXPECT_TRUE(steady.contains(name)) << phase->BaseKey() << " asks for " << name;
        }
}

// The profit icon counts out the profit currency one tap at a time, with its sound; in the wallet's own currency it
// must pay what it counted.
TEST_F(FestivalContent, AConversionPaysWhatItsIconCountsAndIsHeard) {
    int conversions = 0;
    for (const auto& festival : properties.FestivalSystemProperties().FestivalProperties())
        for (const auto& phase : PhasesOf(*festival))
            for (const auto& activity : phase->Activities())
                if (const auto* conversion =
                        dynamic_cast<const FestivalCommercialConversionProperties*>(activity.get())) {
                    ++conversions;
                    EXPECT_TRUE(CollectSoundOf(conversion->ProfitCurrency().Name())) << conversion->BaseKey();
                    // Amounts can be compared only within one currency. If the icon counts a
                    // different one from the wallet's, the two amounts may differ.
                    if (conversion->ProfitCurrency().Name() == conversion->WalletCurrency().Name()) {
                        EXPECT_EQ(conversion->ProfitCurrency().Amount(), conversion->WalletCurrency().Amount())
                            << conversion->BaseKey();
                    }
                }
    EXPECT_GT(conversions, 0);
}

TEST_F(FestivalContent, TheThemesUseEveryKindOfActivityAndRequirement) {
    // Gathers the type names over all festivals, so a kind needs to appear only once in any of
    // them.
    std::set<std::string> kinds;
    for (const auto& festival : properties.FestivalSystemProperties().FestivalProperties())
        for (const auto& phase : PhasesOf(*festival)) {
            for (const auto& activity : phase->Activities())
                kinds.insert(activity->Type());
            for (const auto& transition : phase->Transitions())
                for (const auto& requirement : transition->Requirements())
                    kinds.insert(requirement->Type());
        }
    // Checks in one direction: each kind listed must be in use, while a kind that is used but not
    // listed passes. A new kind has to be added here to be covered.
    for (const char* kind :
         {"festivalBalloons", "festivalHintBalloons", "festivalFindHotAirBalloons", "festivalCommercialConversion",
          "festivalTokenGenerator", "festivalExchangeForTokens", "festivalVideoWatching", "festivalCharacterMessage",
          "festivalCharacterDeliveryIntroMessage", "festivalTimeReq", "festivalBuildBuildingReq",
          "festivalConstructedBuildingReq", "festivalNotBuildBuildingReq", "festivalDeliveryReq",
          "festivalRewardAcceptedReq"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
}

} // namespace
} // namespace KVBFestivalSystem
