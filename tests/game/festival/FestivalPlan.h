/*
 * Supplies the festival tests with a small but complete plan and with directors that run on it.
 * The plan is text of the form "name.field = value", in which entries refer to each other by name.
 * The fair goes from fair_pre to fair_delivery and from there to fair_end3 once 10 tokens and 2
 * crates are delivered, or to fair_end0 at its deadline; both ends share the transition that waits
 * for the reward. Some tests swap single lines of this text for their own, so a changed line here
 * may have to be changed there as well.
 */
#pragma once

#include "game/festival/activities/FestivalActivityFactory.h"
#include "game/festival/core/FestivalDirector.h"
#include "game/festival/requirements/FestivalPhaseTransitionRequirementFactory.h"

#include <string_view>

namespace KVBFestivalSystem::Testing {

/// Two festivals that overlap. The fair waits until 2027-01-04 13:00 UTC, asks for one delivery, and ends after its
/// reward; the second one ends at its first tick.
inline constexpr std::string_view Plan = R"(
festivalSystem.festivals = [fair, second]

fair.type = festival
fair.stringReference = festival_fair
fair.startDate = 2027-01-01 00:00:00
fair.expireDate = 2027-01-10 00:00:00
fair.startPhase = fair_pre
fair.initialWalletCurrency = token,30,crate,2
fair.walletLeftOversToCashRewardRatio = token,5,crate,2
fair.successRewardBuildingName = FairCarousel

fair_pre.type = festivalPhase
fair_pre.phaseTags = [prephase]
fair_pre.walletHardCap = token,100,crate,50,citizen,50,battery,50
fair_pre.walletSoftCap = token,20,crate,10,citizen,10,battery,10
fair_pre.phaseTransitions = [fair_pre_out]
fair_pre.phaseActivities = [fair_balloons, fair_exchange]
fair_pre_out.type = festivalPhaseTransition
fair_pre_out.nextPhase = fair_delivery
fair_pre_out.requirements = [fair_wait]
fair_wait.type = festivalTimeReq
fair_wait.elapsedSeconds = 302400
fair_wait.durationInSeconds = 3600

fair_delivery.type = festivalPhase
fair_delivery.phaseTags = [DELIVERYPHASE]
fair_delivery.phaseTransitions = [fair_delivered, fair_timeout]
fair_delivery.phaseActivities = [fair_balloons, fair_generator]
fair_delivered.type = festivalPhaseTransition
fair_delivered.nextPhase = fair_end3
fair_delivered.requirements = [fair_delivery_req]
fair_delivered.analyticsEventName = fair_delivered
fair_timeout.type = festivalPhaseTransition
fair_timeout.nextPhase = fair_end0
fair_timeout.requirements = [fair_deadline]
fair_deadline.type = festivalTimeReq
fair_deadline.elapsedSeconds = 691200
fair_deadline.durationInSeconds = 0
fair_delivery_req.type = festivalDeliveryReq
fair_delivery_req.deliveryNumber = 1
fair_delivery_req.brokenAttraction = Attraction2
fair_delivery_req.requirements = [fair_ask_tokens, fair_ask_crates]
fair_ask_tokens.type = festivalDelivery
fair_ask_tokens.character = FestivalManager
fair_ask_tokens.currency = token,10
fair_ask_tokens.contentMessage = fair_line
fair_ask_tokens.successMessage = fair_line
fair_ask_tokens.helperMessage = fair_line
fair_ask_crates.type = festivalDelivery
fair_ask_crates.character = CratesManager
fair_ask_crates.currency = crate,2
fair_ask_crates.contentMessage = fair_line
fair_ask_crates.successMessage = fair_line
fair_ask_crates.helperMessage = fair_line
fair_line.type = festivalMessage
fair_line.stringReference = festival_line

fair_end3.type = festivalPhase
fair_end3.phaseTags = [EndPhase3Stars]
fair_end3.phaseTransitions = [fair_finish]
fair_end0.type = festivalPhase
fair_end0.phaseTags = [EndPhase0Stars]
fair_end0.phaseTransitions = [fair_finish]
fair_finish.type = festivalPhaseTransition
fair_finish.requirements = [fair_reward]
fair_reward.type = festivalRewardAcceptedReq

fair_balloons.type = festivalBalloons
fair_balloons.totalCurrenciesGiftedByBalloons = token,5,citizen,3
fair_balloons.minBalloonIntervalInSeconds = 10
fair_balloons.maxBalloonIntervalInSeconds = 60
fair_balloons.maxBalloonCurrencyAmount = 1
fair_generator.type = festivalTokenGenerator
fair_generator.buildingName = FairGrounds
fair_generator.profit = token,10
fair_generator.productionTimeSeconds = 3600
fair_exchange.type = festivalExchangeForTokens
fair_exchange.exchanges = [fair_offer]
fair_offer.type = festivalExchange
fair_offer.goldCost = Gold,5
fair_offer.tokens = token,20
fair_offer.analyticsEventName = fair_offer

second.type = festival
second.stringReference = festival_second
second.startDate = 2027-01-02 00:00:00
second.expireDate = 2027-02-01 00:00:00
second.startPhase = second_only
second_only.type = festivalPhase
second_only.phaseTransitions = [second_out]
second_out.type = festivalPhaseTransition
second_out.requirements = []
)";

/// A director over a plan, with the game's factories.
struct Directing {
    // Parses the plan once, and the directors made here share the result. A test with other needs
    // can pass its own text.
    explicit Directing(std::string_view plan = Plan) : properties(Properties::FromText(plan)) {}

    // Each call gives a separate director that has started nothing yet, so a test can attach its
    // listeners before the first ProgressFestival. The callback captures this object, which
    // therefore has to stay in place for as long as the director is used.
    std::unique_ptr<FestivalDirector> NewDirector() {
        return std::make_unique<FestivalDirector>(*properties, FestivalActivityFactory::Instance(),
                                                  FestivalPhaseTransitionRequirementFactory::Instance(),
                                                  [this] { return tutorialFinished; });
    }
    // Builds a director from a saved record, with the same plan, factories and tutorial check as
    // NewDirector, so that a restored festival meets the same conditions as the one that was
    // saved.
    std::unique_ptr<FestivalDirector> RestoredDirector(KVB::StorageDictionary record) {
        auto director = std::make_unique<FestivalDirector>(record, *properties, FestivalActivityFactory::Instance(),
                                                           FestivalPhaseTransitionRequirementFactory::Instance(),
                                                           [this] { return tutorialFinished; });
        // The second step of loading, which follows once the director has been built from its
        // record. Doing it here means that a caller can't forget it.
        director->ResolveDependencies();
        return director;
    }

    // Owned here and handed to the directors by reference, so this object should outlive them.
    std::unique_ptr<Properties> properties;
    // True from the start, so that a due festival begins at the first tick. A test can set it to
    // false to hold the festivals back, and to true again later for the same director.
    bool tutorialFinished = true;
};

} // namespace KVBFestivalSystem::Testing
