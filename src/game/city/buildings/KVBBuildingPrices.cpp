// What a game building's copies, upgrades and speed-ups cost, and the paying for upgrades.

#include "game/city/buildings/KVBBuilding.h"

#include "game/economy/KVBGameState.h"
#include "game/economy/currencies/GoldCostUtility.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/online/KVBWebService.h"
#include "game/shell/KVBGameConstants.h"
#include "game/world/buildings/KVBBuilderManager.h"

using GoldCostUtility::GetSpeedupCostGoldForSeconds;
using TALMOEngine::Currencies;

namespace {

constexpr int GoldPerExtraCopy = 2;
constexpr int CraneHireGold = 1;
// Cash speed-ups charge shorter times as a full minute.
constexpr std::int64_t LeastSpeedupSeconds = 60;
// An hourly profit below this counts as this much, so a profit of 2500 is priced as 10000.
constexpr Decimal LeastProfitForSpeedups = 10000;

} // namespace

// Counts the unlock levels that are not above the player's level, which needs the list in
// ascending order. With levels 3, 7 and 12 and a player at level 7, upper_bound stops at 12 and
// the result is 2.
int KVBBuilding::ReachedUnlockLevels() const {
    return static_cast<int>(std::ranges::upper_bound(UnlockLevels(), KVBGameState::Instance()->Level()) -
                            UnlockLevels().begin());
}

// A building without unlock levels is open from the start.
bool KVBBuilding::IsUnlocked() const {
    return UnlockLevels().empty() || ReachedUnlockLevels() > 0;
}

int KVBBuilding::NextUnlockLevel() const {
    // The count of reached levels is also the index of the first one not reached: after 2 of 3, 7
    // and 12 it picks 12.
    const auto reached = static_cast<std::size_t>(ReachedUnlockLevels());
    return reached < UnlockLevels().size() ? UnlockLevels()[reached] : std::numeric_limits<int>::max();
}

Currencies KVBBuilding::PurchasePrice() const {
    Currencies price = InitialPurchasePrice();
    if (UnlockLevels().empty())
        return price;
    const Handle<KVBGameStats> stats = KVBGameStats::Instance();
    const int cashCopies = stats->CashCount(CachedName());
    // Each reached unlock level allows one cash copy. With 2 levels reached and 2 cash copies
    // counted, the next copy switches to gold.
    if (!price.ContainsPositive(Currencies::Gold) && cashCopies >= ReachedUnlockLevels())
        price = {Currencies::Gold, GoldCostAtMax()};
    // Applies both to buildings priced in gold from the start and to those just switched. With 3
    // copies and 2 of them for cash, one extra copy adds 2 gold. The max keeps the surcharge from
    // going negative when fewer copies are counted than were bought for cash.
    if (price.ContainsPositive(Currencies::Gold))
        price += {Currencies::Gold, GoldPerExtraCopy * std::max(0, stats->NumberOf(CachedName()) - cashCopies)};
    return price;
}

Currencies KVBBuilding::PurchasePriceTimes(Decimal cashFactor, Decimal goldFactor) const {
    // Named with its class to bypass virtual dispatch: the subclasses' PurchasePrice calls this
    // method, so a virtual call would recurse without end.
    const Currencies price = KVBBuilding::PurchasePrice();
    return price * (price.Contains(Currencies::Cash) ? cashFactor : goldFactor);
}

Currencies KVBBuilding::GetImmediateConstructionCost() const {
    const Decimal gold = PurchasePrice().GetValue(Currencies::Gold) + GetSpeedupCostGoldForSeconds(ConstructionTime());
    // InstantGoldCost() is the floor, however short the construction.
    return {Currencies::Gold, std::max<Decimal>(gold, InstantGoldCost())};
}

Currencies KVBBuilding::UpgradeCost() const {
    if (CanActivate())
        return ActivationCost();
    if (MaximumLevel() == 0)
        return {};
    // Grows evenly with the level and rounds up. A base cost of 1000 with maximum 10 at level 2
    // gives 1000 * 3 / 10 = 300.
    return {Currencies::Cash,
            (Decimal(Definition().baseUpgradeCost.cash) * (CurrentLevel() + 1) / MaximumLevel()).Ceiling()};
}

// Takes the percentage for the displayed level that the upgrade leads to: a base cost of 1000 at
// 35 percent is 350. Past the table's 21 entries at() throws, and the error goes on with the
// building's name attached, so callers ask only while an upgrade exists.
Currencies KVBBuilding::UpgradeCostBy(const LevelTable& factors) const {
    if (CanActivate())
        return ActivationCost();
    try {
        const int percent = factors.at(static_cast<std::size_t>(DisplayLevel() + 1));
        return {Currencies::Cash, (Decimal(Definition().baseUpgradeCost.cash) * percent * 0.01_m).Ceiling()};
    } catch (const std::exception& error) {
        std::throw_with_nested(Error(fmt::format("[{}|{}]: {}", CachedName(), error.what(), LocalizationKey())));
    }
}

int KVBBuilding::UpgradeTime() const {
    return UpgradeTimeBy(
        {100, 25, 33, 43, 56, 73, 95, 124, 161, 209, 272, 326, 391, 469, 563, 676, 811, 973, 1168, 1402, 1682});
}

int KVBBuilding::UpgradeTimeBy(const LevelTable& factors) const {
    // Past the last level there is no upgrade to time, but screens still ask.
    const int percent = factors[std::min(static_cast<std::size_t>(DisplayLevel() + 1), factors.size() - 1)];
    // Multiplied in 64 bits, since 1,500,000 seconds at 1682 percent would exceed a 32-bit int
    // before the division.
    return static_cast<int>(std::int64_t{Activatable() ? ActivationTime() : ConstructionTime()} * percent / 100);
}

Currencies KVBBuilding::UpgradeImmediatelyCost() const {
    const Decimal gold = GetSpeedupCostGoldForSeconds(UpgradeTime()) + 1;
    // An activation at once skips its price as well as its time, so it costs no less than building at once: else a
    // port whose opening takes minutes would open for a token of gold in place of its cash.
    return {Currencies::Gold, CanActivate() ? std::max<Decimal>(gold, InstantGoldCost()) : gold};
}

// With a free crane the payment is requested at once. Otherwise a popup offers to hire one, and
// the method returns false although the upgrade may still start from there.
bool KVBBuilding::StartUpgrade() {
    if (!IsReadyToUpgrade())
        return false;
    if (const Handle<KVBBuilderManager> cranes = KVBBuilderManager::Instance();
        cranes->CurrentBuildCount() < cranes->MaxBuildCount())
        return PayForUpgrade(UpgradeCost());

    const Currencies hire(Currencies::Gold, CraneHireGold);
    // The price is worked out when the player agrees, not when the popup opens.
    PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetTooMuchParallelBuildsPopup(
        Bind(this, [this, hire] { PayForUpgrade(UpgradeCost() + hire); }), {}, hire));
    return false;
}

bool KVBBuilding::PayForUpgrade(const Currencies& cost) {
    // Checked again because the building may have changed while the hire popup was open.
    return IsReadyToUpgrade() && KVBGameState::Instance()->SpendCurrencies(
                                     cost, GoldCostAtMax(), Bind(this, [this](bool isPaid, const Currencies&) {
                                         if (isPaid)
                                             HappinessBuilding::StartUpgrade();
                                     }));
}

bool KVBBuilding::UpgradeImmediately() {
    return IsReadyToUpgrade() &&
           KVBGameState::Instance()->SpendCurrencies(
               UpgradeImmediatelyCost(), Bind(this, [this](bool isPaid, const Currencies& price) {
                   if (!isPaid)
                       return;
                   // The base version does the work; calling the own override here would ask for
                   // payment again.
                   HappinessBuilding::UpgradeImmediately();
                   KVBGameStats::Instance()->AddGoldSpent_ImmediateBuild(price.GetValue(Currencies::Gold).ToInt32());
               }));
}

Decimal KVBBuilding::GetSpeedupCostCashForSeconds(std::int64_t seconds) {
    using Constants = KVBGameConstants;
    // Hourly profit times the share of an hour, so 1800 seconds charge for half an hour's profit
    // before the constants apply.
    const Decimal profit =
        std::max(LeastProfitForSpeedups, KVBGameStats::Instance()->GlobalProfitPerHour().GetValue(Currencies::Cash));
    const Decimal cost =
        Constants::factorForSpeedupCostCash * profit * seconds / 3600 / Constants::speedupCashCostFactor;
    // The server's multiplier comes before rounding up and the minimum last, so no multiplier can
    // push the price below the minimum.
    return std::max(Constants::minimumSpeedupCostCash,
                    (cost * KVBWebService::Instance()->Multipliers().UpspeedCostCashMultiplier).Ceiling());
}

// With 5 seconds left the cash price is that of 60, while the gold price below is asked for the 5
// seconds themselves.
Decimal KVBBuilding::SpeedupCostCash() const {
    return GetSpeedupCostCashForSeconds(std::max(LeastSpeedupSeconds, GetSecondsLeft()));
}

Decimal KVBBuilding::SpeedupCostGold() const {
    return GetSpeedupCostGoldForSeconds(GetSecondsLeft());
}
