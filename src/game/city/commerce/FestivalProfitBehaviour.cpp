/*
 * Runs the rounds of a shop converted for a festival. Each round adds its profit to what the last
 * collection left, and CollectProfit turns the whole units of that sum into wallet currency and
 * keeps the rest in `_profit`. A full wallet leaves the icon up for another try, while a stop
 * moves the sum into `_profit` instead. A watched video shortens the running round: the wait then
 * counts real seconds, while the time left is reported in unboosted ones.
 */
#include "game/city/commerce/FestivalProfitBehaviour.h"

#include "framework/localization/Localization.h"
#include "framework/time/Timing.h"
#include "game/ads/VideoAds3Manager.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/city/commerce/EmployeesBehaviour.h"
#include "game/festival/activities/FestivalCommercialConversion.h"
#include "game/festival/assets/FestivalCurrencySounds.h"
#include "game/festival/buildings/FestivalShopIcons.h"
#include "game/festival/wallet/FestivalWallet.h"
#include "game/interface/overlays/Pling.h"
#include "game/interface/overlays/PlingManager.h"
#include "game/world/icons/GridTileIconManager.h"

namespace KVBFestivalSystem {
namespace {

using KVBEnums::Clip;
using KVBEnums::PlingType;
namespace Localization = KVB::Translation::Localization;

} // namespace

FestivalProfitBehaviour::FestivalProfitBehaviour(Dependencies dependencies, Festival festival,
                                                 const KVB::StorageDictionary& storage)
    : ProfitBehaviourBase(dependencies, storage, TimestampKey), _festival(std::move(festival)) {
    // Has to be read before Available() below, which adds it to the restored round.
    if (storage.Contains(ProfitKey))
        _profit = FestivalCurrency(storage.GetStorageDict(ProfitKey));
    _productionBoosted = storage.Get(BoostedKey, false);
    _currentProductionBoostMultiplier = static_cast<float>(storage.Get(BoostMultiplierKey, 1.0));
    // With the staff that the record has, as the commercial form does.
    if (HasRestoredRound() && _festival.activity)
        _restoredProfit = Available();
    if (KVB::VideoAds3Manager* videos = KVB::VideoAds3Manager::InstanceIfAvailable())
        _videoAvailability = videos->AvailabilityChangedEvent.Subscribe(
            Bind(this, &FestivalProfitBehaviour::OnVideoProductionBoostAvailabilityChanged));
}

void FestivalProfitBehaviour::OnVideoProductionBoostAvailabilityChanged() {
    ShopIcons::UpdateProducingBoost(Building().Icons(), ProductionBoostAvailable() && ProductionBoostVideoAvailable());
}

FestivalProfitBehaviour::~FestivalProfitBehaviour() = default;

FestivalCurrency FestivalProfitBehaviour::Profit() const {
    const FestivalCurrency& perRound = _festival.activity->Props().ProfitCurrency();
    const int jobs = Employees().MaxEmployees();
    // Without jobs the amount is zero, but still in the round's currency. Otherwise 8 a round with
    // 3 of 4 jobs filled gives 6.
    if (jobs <= 0)
        return FestivalCurrency::Empty(perRound);
    return {perRound, perRound.Amount() * Employees().Employees() / jobs};
}

bool FestivalProfitBehaviour::ProductionBoostAvailable() const {
    return !_productionBoosted && HasTimeLeft() && _festival.activity->Props().ProductionBoostAvailable();
}

bool FestivalProfitBehaviour::ProductionBoostVideoAvailable() const {
    return ProductionBoostAvailable() && _festival.activity->ProductionBoostVideoAvailable();
}

float FestivalProfitBehaviour::ProductionBoostMultiplier() const {
    return _festival.activity->Props().ProductionBoostMultiplier();
}

void FestivalProfitBehaviour::ShowVideoToBoostProduction() {
    // Asked again here, as the round may have ended or the video gone since the offer was shown.
    if (!ProductionBoostVideoAvailable()) {
        Log::Warning("Cannot boost current production.");
        return;
    }
    _festival.activity->ShowVideoToBoostProduction(
        Bind(this, [this](bool success, bool /*clicked*/) { OnBoostVideoWatched(success); }));
}

void FestivalProfitBehaviour::OnBoostVideoWatched(bool success) {
    // A round is boosted once at most, even if a second video reports success.
    if (!success || _productionBoosted)
        return;
    // Read before the flag is set, since ProfitTimeLeft() multiplies the raw time as soon as the
    // round counts as boosted.
    const int left = ProfitTimeLeft();
    _productionBoosted = true;
    _currentProductionBoostMultiplier = ProductionBoostMultiplier();
    // With 600 seconds left and a multiplier of 2 the round ends in 300. The running wait still
    // has its old wake time, so the production must be started again, after the new end is stored.
    EndNextRoundAt(TALMO::Scheduling::Timing::GameTime() + left / _currentProductionBoostMultiplier);
    StartProfitRoutine();
    ProductionBoostChangedEvent();
}

int FestivalProfitBehaviour::ProfitTime() const {
    const int seconds = _festival.activity->Props().ProductionTimeSeconds();
    // The cast drops fractions: 100 seconds at a multiplier of 3 become 33.
    return _productionBoosted ? static_cast<int>(seconds / _currentProductionBoostMultiplier) : seconds;
}

int FestivalProfitBehaviour::ProfitTimeLeft() const {
    if (!_productionBoosted)
        return ProfitBehaviourBase::ProfitTimeLeft();
    // 300 real seconds at a multiplier of 2 are reported as 600, so the time shown does not jump
    // when the boost begins.
    return RoundedSeconds(RawProfitTimeLeft() * _currentProductionBoostMultiplier);
}

void FestivalProfitBehaviour::ProfitStarted() {
    // The base has put the round's wait in place by now, so the icon can already ask for the time
    // left.
    ShowProducingIcon();
    ProfitBehaviourBase::ProfitStarted();
}

FestivalCurrency FestivalProfitBehaviour::Available() const {
    const FestivalCurrency profit = Profit();
    // 3 left over and a new profit of 8 make 11.
    return _profit ? FestivalCurrency(profit, _profit->Amount() + profit.Amount()) : profit;
}

Routine FestivalProfitBehaviour::WaitForCollect() {
    // Fixed for the whole wait: staff that comes or goes before the tap does not change it.
    const FestivalCurrency available = Available();
    if (available.Amount() == 0)
        co_return;
    HideIcons();
    if (_productionBoosted) {
        // The boost is for one round. It ends before the wait for the tap, so that the next round
        // has its normal length.
        _productionBoosted = false;
        _currentProductionBoostMultiplier = 1;
        ProductionBoostChangedEvent();
    }
    for (;;) {
        // Its units fly one a tap into the wallet part, and the last one collects them all.
        if (_festival.activity)
            ShopIcons::ShowProfit(Building().Icons(), available, _festival.activity->SharedProps(), this,
                                  Bind(this, &FestivalProfitBehaviour::OnIconClicked));
        _waitingProfit = available;
        co_yield WaitForClick();
        // Cleared before the payment, whose event could lead to a stop that would pay the same sum
        // again. If the wallet is full, the next pass sets it anew.
        _waitingProfit.reset();
        Building().Icons().RemoveIcon(KVBEnums::GridTileIconType::FestivalProfit);
        if (CollectProfit(available))
            break;
    }
    // One open job is enough for the icon here, whereas EmployeesBehaviour puts it up only when
    // there is no staff at all.
    if (Employees().Employees() < Employees().MaxEmployees())
        Building().Icons().SetButtonIcon(KVBEnums::GridTileIconType::NoEmployees,
                                         Bind(this, [this] { IconClickedEvent(); }));
    else
        Building().Icons().RemoveIcon(KVBEnums::GridTileIconType::NoEmployees);
}

// What does not fit into a full wallet waits for the next round's collection, as it would under its icon.
void FestivalProfitBehaviour::PayWaitingProfit() {
    // Taken out first, so a repeated stop finds nothing more to pay.
    std::optional<FestivalCurrency> available = std::exchange(_waitingProfit, std::nullopt);
    if (!available && TakeRestoredRoundIfEnded() && _restoredProfit && _restoredProfit->Amount() > 0)
        available = _restoredProfit;
    if (!available)
        return;
    Building().Icons().RemoveIcon(KVBEnums::GridTileIconType::FestivalProfit);
    // Assigned, not added, because the sum already includes the earlier `_profit`. When the
    // collection succeeds, CollectProfit has set the field itself.
    if (!CollectProfit(*available))
        _profit = *available;
}

// `available` must include what `_profit` holds, since a successful collection overwrites that
// field.
bool FestivalProfitBehaviour::CollectProfit(const FestivalCurrency& available) {
    const FestivalCommercialConversionProperties& props = _festival.activity->Props();
    FestivalCurrency left = available;
    const std::int64_t unit = props.ProfitCurrency().Amount();
    // With a unit of 10, an amount of 25 has 2 whole units and leaves 5. A unit of 0 gives no
    // units instead of a division by zero.
    const std::int64_t units = unit == 0 ? 0 : available.Amount() / unit;
    FestivalWallet* wallet = _festival.wallet.Get();
    // With less than one unit, or without a wallet, nothing is earned: the full amount is kept for
    // the next round and the collection still counts as done.
    if (units > 0 && wallet) {
        const FestivalCurrency amount = props.WalletCurrency() * units;
        const FestivalCurrency leftover = wallet->Earn(amount, this);
        // The wallet took nothing. `_profit` stays as it is, and the caller decides where the sum
        // waits.
        if (leftover == amount) {
            Building()
                .Plings()
                .Show(PlingType::RedWarningText, {}, Clip::ToggleClick)
                .Show(Localization::Key("storage.full_title"));
            return false;
        }
        const std::optional<Clip> sound = CollectSoundOf(available.Name());
        Pling& pling = sound ? Building().Plings().Show(PlingType::Text, {60, -20, 0}, *sound)
                             : Building().Plings().Show(PlingType::Text, {60, -20, 0});
        // Shows what the wallet took, not what was offered.
        pling.Show(Localization::Integer(amount.Amount() - leftover.Amount()));
        left = FestivalCurrency(available, available.Amount() - unit * units);
    }
    _profit = left;
    ProfitCollectedEvent();
    return true;
}

void FestivalProfitBehaviour::PrepareForReplacement() {
    // Comes first because it pays a waiting round, which still needs the festival's activity and
    // wallet.
    StopProfitRoutine();
    HideIcons();
    ProductionBoostChangedEvent.Clear();
    // Otherwise a change in the videos on offer could still alter the icons of a building that is
    // back to cash.
    _videoAvailability.Cancel();
}

void FestivalProfitBehaviour::Serialize(KVB::StorageDictionary storage) const {
    ProfitBehaviourBase::Serialize(storage);
    if (_profit)
        storage.Set(ProfitKey, FestivalCurrency(*_profit).Serialize());
    else
        storage.Remove(ProfitKey);
    // Saved along with the round's end, which is in real time: without the multiplier the time
    // left would be reported wrongly after loading.
    storage.Set(BoostedKey, _productionBoosted);
    storage.Set(BoostMultiplierKey, static_cast<double>(_currentProductionBoostMultiplier));
}

void FestivalProfitBehaviour::ShowProducingIcon() {
    if (!_festival.activity)
        return;
    // The boost is offered, and its video shown, in the building's popup.
    ShopIcons::ShowProducing(Building().Icons(), _festival.activity->Props().ProfitCurrency(),
                             Bind(this, &FestivalProfitBehaviour::OnIconClicked),
                             ProductionBoostAvailable() && ProductionBoostVideoAvailable(), ProductionBoostMultiplier(),
                             _festival.productionBoostIconClickedAction);
}

void FestivalProfitBehaviour::HideIcons() {
    Building().Icons().RemoveIcon(KVBEnums::GridTileIconType::FestivalProducing);
    Building().Icons().RemoveIcon(KVBEnums::GridTileIconType::FestivalProfit);
    // The cash icon goes too, so that none of the three stays behind when the production changes.
    Building().Icons().RemoveIcon(KVBEnums::GridTileIconType::Profit);
}

} // namespace KVBFestivalSystem
