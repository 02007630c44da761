/*
 * Pays a shop's cash and experience round by round. The base's loop waits out a round and then
 * runs WaitForCollect, which fixes the amount by the staff of that moment, puts up an icon and
 * sleeps until the tap. A tap and StopProfitRoutine both pay through PayWaitingProfit, which
 * empties `_waitingProfit` first so that a round is not paid twice. `_currentProfit` is the
 * payment with every job filled: upgrades raise it, and the city's profit per hour is counted from
 * it whatever the staff.
 */
#include "game/city/commerce/CommercialProfitBehaviour.h"

#include "framework/localization/Localization.h"
#include "framework/scheduling/Scheduler.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/city/commerce/EmployeesBehaviour.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/currencies/KVBUtilities.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/overlays/Pling.h"
#include "game/interface/overlays/PlingManager.h"
#include "game/online/KVBWebService.h"
#include "game/world/icons/GridTileIconManager.h"
#include "game/world/templates/TileTemplates.h"

namespace KVBFestivalSystem {
namespace {

using namespace KVBEnums;
using TALMOEngine::Currencies;

constexpr std::string_view ProfitKey = "profit";
// An absolute game time, the end of the round, which the base reads and writes.
constexpr std::string_view ProfitTimeKey = "profitTime";

/// Percent on top of the base profit, by the level that the player sees.
constexpr std::array UpgradeProfitFactor{0,   10,  21,  33,  46,  61,  77,  95,  115, 137, 161,
                                         187, 216, 248, 283, 321, 363, 409, 460, 516, 578};
constexpr double ExtraCollectPauseSeconds = 2;
constexpr float XpPlingDelaySeconds = 0.06f;

// Shared by all shops. WaitForCollect reads it again before each collection, so a change also
// reaches rounds that are waiting already.
int extraCollectTimes = 0;

} // namespace

CommercialProfitBehaviour::CommercialProfitBehaviour(Dependencies dependencies, const KVB::StorageDictionary& storage)
    : ProfitBehaviourBase(dependencies, storage, ProfitTimeKey), _currentProfit(storage.Get(ProfitKey, BaseProfit())) {
    // With the staff that the record has: a building that waits for its demolition hires no more, and its demolition
    // sends them away before the round is paid.
    if (HasRestoredRound())
        _restoredProfit = Profit();
}

void CommercialProfitBehaviour::Serialize(KVB::StorageDictionary storage) const {
    // While an icon waits for its tap, the base saves the present time as the round's end. After
    // loading, the round is over at once and the icon comes back.
    ProfitBehaviourBase::Serialize(storage);
    storage.Set(ProfitKey, _currentProfit);
}

bool CommercialProfitBehaviour::ShowsProduction(const KVB::StorageDictionary& record) {
    return record.TryGet<Currencies>(ProfitKey).has_value();
}

void CommercialProfitBehaviour::EnableMultipleCollect(int count) {
    extraCollectTimes = count;
}

int CommercialProfitBehaviour::MultipleCollectTimes() {
    return extraCollectTimes;
}

Currencies CommercialProfitBehaviour::BaseProfit() const {
    return TileTemplates::ToCurrencies(Building().Definition().baseProfitCurrencies);
}

int CommercialProfitBehaviour::ProfitTime() const {
    return Building().Definition().profitTime;
}

Currencies CommercialProfitBehaviour::Profit() const {
    // A demolition takes all jobs away, and the division below would then be by zero.
    if (Employees().MaxEmployees() == 0)
        return {};
    // With 100 a round, 3 of 4 jobs filled and a multiplier of 1, this is 75.
    return _currentProfit * Employees().Employees() / Employees().MaxEmployees() *
           KVBWebService::Instance()->Multipliers().CommercialBuildingProfitMultiplier;
}

Currencies CommercialProfitBehaviour::PerHour(const Currencies& perRound) const {
    // 50 for a round of 600 seconds is 50 * 3600 / 600 = 300 an hour.
    return ProfitTime() == 0 ? Currencies() : perRound * 3600 / ProfitTime();
}

Currencies CommercialProfitBehaviour::CalcUpgradeProfit(int targetLevel) const {
    if (Building().CanActivate() && targetLevel == 1)
        return BaseProfit();
    // With a base of 200 cash, level 3 takes entry 3: 33 percent, so 266 in all, and a gain of 24
    // over the 242 of level 2. An activatable building takes entry 2 at level 3, because its level
    // 1 is the plain base profit.
    const int index = targetLevel - (Building().Activatable() ? 1 : 0);
    if (Building().MaximumLevel() == 0 || index < 0 || index >= std::ssize(UpgradeProfitFactor))
        return {};
    const Currencies bonus = (BaseProfit() * UpgradeProfitFactor[static_cast<std::size_t>(index)] / 100)
                                 .Round(Currencies::RoundingMethod::Floor);
    // Experience piles up: each level adds all of its own to what there was.
    return BaseProfit() + bonus - KVBUtilities::WithoutXPCurrency(_currentProfit);
}

// The building must have its new level already. A second call at the same level would add no cash,
// but the experience once more.
void CommercialProfitBehaviour::UpgradeProfit(double upgradedTime) {
    const Currencies gain = CalcUpgradeProfit(Building().CurrentLevel());
    _currentProfit += gain;
    KVBGameStats::Instance()->AddGlobalProfitPerHour(PerHour(gain));
    // Upgraded at 1000 with rounds of 300 seconds, the shop has 200 seconds left at 1100, and none
    // from 1300 on.
    EndNextRoundAt(upgradedTime + ProfitTime());
}

void CommercialProfitBehaviour::StopProfitRoutine() {
    // Before the base's part, which may pay a waiting round: the experience pling of that payment
    // must not be stopped with the old one.
    _delayedPlingEnumerator.Stop();
    ProfitBehaviourBase::StopProfitRoutine();
    if (!Building().IsDestroying())
        HideProfitIcon();
}

void CommercialProfitBehaviour::StartDemolishing() {
    ProfitBehaviourBase::StartDemolishing();
    KVBGameStats::Instance()->AddGlobalProfitPerHour(-ProfitPerHour());
}

void CommercialProfitBehaviour::StopDemolishing() {
    ProfitBehaviourBase::StopDemolishing();
    KVBGameStats::Instance()->AddGlobalProfitPerHour(ProfitPerHour());
}

Routine CommercialProfitBehaviour::WaitForCollect() {
    const Currencies available = Profit();
    if (available.IsEmpty())
        co_return;
    const GridTileIconType icon =
        available.MissingCurrencies(_currentProfit).IsEmpty() ? GridTileIconType::Profit : GridTileIconType::LowProfit;
    // With 2 extra times the player taps three times, and the second and third icons each come
    // after the pause.
    for (int collection = 0; collection <= extraCollectTimes; ++collection) {
        if (collection > 0)
            co_yield GameRoutine::After(ExtraCollectPauseSeconds);
        Building().Icons().SetButtonIcon(icon, Bind(this, &CommercialProfitBehaviour::OnIconClicked));
        // Set before the wait, so that a stop in the meantime finds what it has to pay.
        _waitingProfit = collection == 0 ? available : KVBUtilities::WithoutXPCurrency(available);
        co_yield WaitForClick();
        PayWaitingProfit();
        HideProfitIcon();
    }
}

void CommercialProfitBehaviour::PayWaitingProfit() {
    std::optional<Currencies> profit = std::exchange(_waitingProfit, std::nullopt);
    // Asking for the restored round also uses it up, so this happens only when no icon's profit is
    // there to pay.
    if (!profit && TakeRestoredRoundIfEnded() && !_restoredProfit.IsEmpty())
        profit = _restoredProfit;
    if (profit) {
        CollectProfit(*profit);
        ProfitCollectedEvent();
    }
}

void CommercialProfitBehaviour::CollectProfit(const Currencies& profit) {
    const Currencies paid = profit.Round();
    KVBGameState::Instance()->EarnCurrencies(paid, &Building());
    KVBGameStats::Instance()->AddCashCollected(paid);

    // Gold takes the place of cash in the pling when a payment has both; the full amount is earned
    // either way.
    const bool isGold = paid.ContainsPositive(Currencies::Gold);
    Building()
        .Plings()
        .Show(isGold ? PlingType::Gold : PlingType::Cash, {}, Clip::CollectCoinsCash)
        .ShowWithParticles(Localization::Integer(paid.GetValue(isGold ? Currencies::Gold : Currencies::Cash)),
                           isGold ? ParticleType::GoldFountain : ParticleType::CashFountain);

    const Decimal xp = paid.GetValue(Currencies::XP);
    if (xp <= 0 || KVBGameState::Instance()->ReachedMaxLevel())
        return;
    const Action showXp = Bind(this, [this, xp] {
        Building()
            .Plings()
            .Show(PlingType::Xp, {0, -0.9f * TALMOEngine::PlingManager::PlingOffset, 0})
            .Show(Localization::Integer(xp));
    });
    // Held in a member so that StopProfitRoutine can cancel a pling that has not appeared yet.
    _delayedPlingEnumerator.Hold(TALMO::Scheduling::Scheduler::Instance()->ExecuteDelayed(showXp, XpPlingDelaySeconds));
}

void CommercialProfitBehaviour::HideProfitIcon() const {
    Building().Icons().RemoveIcon(GridTileIconType::Profit);
    Building().Icons().RemoveIcon(GridTileIconType::LowProfit);
}

} // namespace KVBFestivalSystem
