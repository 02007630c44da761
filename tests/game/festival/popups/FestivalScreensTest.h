/*
 * Gives the festival's screen tests a city with one small festival of its own, written out as
 * balance text. SetUp removes the game's festivals, calls BeforeTheFestival, builds a manager from
 * Plan() and waits until the festival is active. Derived fixtures change the plan or the town
 * through those two virtual methods. Tests then reach the running festival through Manager, Fair
 * and Wallet, move its deadlines with PassTime, and ask IsOpen which popup is current.
 */
#pragma once

#include "framework/storage/Serializing.h"
#include "game/festival/PlanText.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/interface/BuildingsTest.h"
#include "game/interface/popups/PopupBaseState.h"
#include "game/interface/states/FiniteStateMachine.h"

/// A city in which a small festival runs from the test's first day: one delivery of crates and power within two
/// days, with an exchange and videos, then its end.
class FestivalScreensTest : public BuildingsTest {
protected:
    // The festival starts in fairDeliver with two ways out. fairDelivered leads to fairWon once
    // the delivery is made and 86400 seconds are over; fairLate leads to fairLost after 172800
    // seconds. Both ends wait for fairClaimed and name no next phase. Tests state amounts from
    // here as plain numbers, and derived plans replace some of its lines by their exact text, so a
    // change here reaches them too.
    static constexpr std::string_view Balance = R"(
festivalSystem.festivals = [fair]
fair.type = festival
fair.stringReference = festival.title
fair.startDate = 2027-01-04 00:00:00
fair.expireDate = 2027-02-01 00:00:00
fair.startPhase = fairDeliver
fair.initialWalletCurrency = token,5
fair.walletCapIncreaseGoldCost = crate,10,citizen,12,battery,14,token,16
fair.successRewardBuildingName = Bakery
fair.walletLeftOversToCashRewardRatio = crate,10,citizen,10,battery,10,token,10
fairDeliver.type = festivalPhase
fairDeliver.phaseTransitions = [fairDelivered, fairLate]
fairDeliver.phaseActivities = [fairExchange, fairVideo, fairBakeries]
fairDeliver.phaseTags = [DeliveryPhase]
fairDeliver.walletHardCap = crate,100,citizen,100,battery,100,token,1000
fairDeliver.walletSoftCap = crate,50,citizen,50,battery,100,token,1000
fairDelivered.type = festivalPhaseTransition
fairDelivered.requirements = [fairDelivery, fairSoon]
fairDelivered.nextPhase = fairWon
fairLate.type = festivalPhaseTransition
fairLate.requirements = [fairDeadline]
fairLate.nextPhase = fairLost
fairSoon.type = festivalTimeReq
fairSoon.elapsedSeconds = 0
fairSoon.durationInSeconds = 86400
fairDeadline.type = festivalTimeReq
fairDeadline.elapsedSeconds = 0
fairDeadline.durationInSeconds = 172800
fairDelivery.type = festivalDeliveryReq
fairDelivery.deliveryNumber = 1
fairDelivery.requirements = [fairCrates, fairPower]
fairCrates.type = festivalDelivery
fairCrates.character = CratesManager
fairCrates.currency = crate,20
fairCrates.contentMessage = fairAsk
fairCrates.successMessage = fairThanks
fairCrates.helperMessage = fairHelp
fairPower.type = festivalDelivery
fairPower.character = EnergyManager
fairPower.currency = battery,30
fairPower.contentMessage = fairAsk
fairPower.successMessage = fairThanks
fairPower.helperMessage = fairHelp
fairAsk.type = festivalMessage
fairAsk.stringReference = festival.video_offer
fairThanks.type = festivalMessage
fairThanks.stringReference = earned_rare_building
fairHelp.type = festivalMessage
fairHelp.stringReference = didnt_deliver
fairExchange.type = festivalExchangeForTokens
fairExchange.exchanges = [fairSmallOffer, fairLargeOffer]
fairSmallOffer.type = festivalExchange
fairSmallOffer.goldCost = Gold,10
fairSmallOffer.tokens = token,50
fairLargeOffer.type = festivalExchange
fairLargeOffer.goldCost = Gold,45
fairLargeOffer.tokens = token,250
fairVideo.type = festivalVideoWatching
fairVideo.rewards = [token,20]
fairVideo.rewardMultiplier = 1.5
fairBakeries.type = festivalCommercialConversion
fairBakeries.buildingName = Bakery
fairBakeries.profitCurrency = crate,5
fairBakeries.walletCurrency = crate,5
fairBakeries.productionTimeSeconds = 600
fairBakeries.conversionCost = token,10
fairBakeries.character = CratesManager
fairBakeries.introMessage = fairAsk
fairBakeries.conversionMessage = fairAsk
fairBakeries.productionBoostMultiplier = 2
fairWon.type = festivalPhase
fairWon.phaseTransitions = [fairWonEnd]
fairWon.phaseTags = [EndPhase3Stars]
fairWonEnd.type = festivalPhaseTransition
fairWonEnd.requirements = [fairClaimed]
fairLost.type = festivalPhase
fairLost.phaseTransitions = [fairLostEnd]
fairLost.phaseTags = [EndPhase0Stars]
fairLostEnd.type = festivalPhaseTransition
fairLostEnd.requirements = [fairClaimed]
fairClaimed.type = festivalRewardAcceptedReq
)";

    void SetUp() override {
        BuildingsTest::SetUp();
        // In place of the game's festivals, whose dates are not the test's.
        Engine::Object::Find("Festivals")->Destroy();
        // A step passes between the removal and the new object, which takes the same name.
        Step();
        // At this point the town has no festival system, so a fixture can, for example, open the
        // world map first and let the festival begin behind it.
        BeforeTheFestival();
        Engine::Object& festivals = Engine::Object::Find("Services")->AddChild("Festivals");
        // Plan() is called from SetUp and not from a constructor, so a derived fixture's override
        // is the one used.
        festivals.Add<KVBFestivalSystem::FestivalSystemManager>(KVBFestivalSystem::Properties::FromText(Plan()));
        festivals.Add<TALMOEngine::Serializing>("FestivalSystemManager");
        // Fair() and Wallet() need a current festival, so the tests begin only after this wait.
        WaitUntil([] { return Manager().IsFestivalActive(); });
    }

    /// The festivals' balance file, which a test may extend.
    virtual std::string Plan() const { return std::string(Balance); }
    /// The balance file with `to` in the place of its text `from`.
    static std::string BalanceWith(std::string_view from, std::string_view to) {
        // Works on a copy, because Balance is a constant view. To add lines, callers pass an
        // existing line as `from` and repeat it in `to` with the new ones after it.
        std::string plan(Balance);
        KVBFestivalSystem::Testing::Replace(plan, from, to);
        return plan;
    }
    /// What the town does before its festival system starts.
    virtual void BeforeTheFestival() {}

    static KVBFestivalSystem::FestivalSystemManager& Manager() {
        // Dereferences the instance, so it can be used only once SetUp has added the manager.
        return *KVBFestivalSystem::FestivalSystemManager::Instance();
    }
    // Needs a running festival, and so does Wallet(). Once the end's reward is claimed, ask
    // Manager().IsFestivalActive() instead.
    static KVBFestivalSystem::Festival& Fair() { return *Manager().CurrentFestival(); }
    static KVBFestivalSystem::FestivalWallet& Wallet() { return Fair().Wallet(); }

    /// Without a pause, which would be long enough to begin the session anew.
    void PassTime(double seconds) {
        // The clock jumps in one go; the two seconds after it give the game time to notice a
        // passed deadline and change phase.
        clocks.Advance(seconds);
        Wait(2);
    }

    /// The popup on top, if any.
    static const State* CurrentState() {
        return PopupManager::Instance()->Owner().Require<FiniteStateMachine>().CurrentState();
    }
    template <class T>
    static bool IsOpen() {
        // Without a current state the cast gives null and the answer is false. Only the current
        // state is looked at, so a popup that lies under another counts as not open.
        return dynamic_cast<const T*>(CurrentState()) != nullptr;
    }
};
