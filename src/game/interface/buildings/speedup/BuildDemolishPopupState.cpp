/*
 * Takes sorted copies of the crane jobs and the demolition queue, prices the end of each, and
 * charges for it. SwitchTab fills a list first and then calls the view, which reads the list back
 * to build its cards. After that, entries leave through the two IsFirst methods and
 * CancelDemolish, until the list is taken afresh or the popup closes. Prices come from these
 * copies, while HasWork and FinishQueue act on the live crane manager and destroyer.
 */
#include "game/interface/buildings/speedup/BuildDemolishPopupState.h"

#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/currencies/GoldCostUtility.h"
#include "game/economy/currencies/KVBUtilities.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/buildings/speedup/BuildDemolishPopupView.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shop/ShopPopupRequests.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"

using namespace TALMOEngine;
using KVBEnums::BuildDemolishTabs;
using Localization::Key;

namespace {

constexpr int PercentForSeveralJobs = 75;
/// Every demolition is priced as if it had this long to go.
constexpr int PricedDemolishSeconds = 300;

Destroyer& IslandDestroyer() {
    return IsometricIsland::Current()->Destroyer();
}

/// In whole seconds; -1 for a building that is gone, or on which nothing is being done.
int BuildingTimeLeft(Handle<Building> building) {
    // The handle has to be tested before the tile is read. A destroyed tile counts as gone even if
    // the handle still resolves.
    if (!building || building->Tile().GetStatus() == GridTile::Status::Destroyed)
        return -1;
    const auto upgradable = building.As<KVBBuilding>();
    if (building->State() == BuildingState::Normal && !(upgradable && upgradable->IsUpgrading()))
        return -1;
    // The longest of the timers counts. The cast drops the fraction, so 0.9 seconds become 0,
    // which IsFirstBuildingDemolished takes as done.
    return static_cast<int>(std::max({building->ConstructionTimeLeft(), building->DemolishTimeLeft(),
                                      upgradable ? upgradable->UpgradeTimeLeft() : 0}));
}

template <class Entry>
bool DropFirstIf(std::vector<Entry>& list, auto isDone) {
    // The empty test comes first because front() needs an entry. std::invoke lets isDone be a
    // member function pointer as well as a lambda. Only the front is tested, so the list must be
    // sorted soonest first, or a finished entry would wait behind an unfinished one.
    if (list.empty() || !std::invoke(isDone, list.front()))
        return false;
    list.erase(list.begin());
    return true;
}

// Asks the live queues, because the popup's own lists are already cleared when the payment goes
// ahead.
bool HasWork(BuildDemolishTabs tab) {
    return tab == BuildDemolishTabs::Build ? !KVBBuilderManager::Instance()->BuildList().empty()
                                           : IslandDestroyer().IsDestroying();
}

void FinishQueue(BuildDemolishTabs tab, const Currencies& cost) {
    KVBGameStats& stats = *KVBGameStats::Instance();
    const int gold = Math::RoundToInt(cost.GetValue(Currencies::Gold).ToFloat());
    stats.AddSpeedupExecuted(gold);
    if (tab == BuildDemolishTabs::Build) {
        stats.AddGoldSpent_CraneQueue(gold);
        KVBBuilderManager::Instance()->SpeedupAll();
    } else {
        stats.AddCashSpent_BulldozerQueue(Math::RoundToInt(cost.GetValue(Currencies::Cash).ToFloat()));
        IslandDestroyer().FinishAll();
    }
}

} // namespace

void BuildDemolishPopupState::OpenPopup(const PopupRequest& request) {
    const auto& queue = dynamic_cast<const BuildDemolishPopupRequest&>(request);
    // A request to reopen the last tab overrides the tab that it names. Before any switch that is
    // the Build tab.
    SwitchTab(queue.ReopenLastTab() ? _lastOpenedTab : queue.Tab());
}

void BuildDemolishPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    // With both lists empty, the IsFirst methods return false and both quotes come to zero
    // seconds.
    _buildList.clear();
    _demolishList.clear();
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

void BuildDemolishPopupState::SwitchTab(Tab tab) {
    if (tab == Tab::Build) {
        _buildList = KVBBuilderManager::Instance()->BuildList();
        std::ranges::sort(_buildList, {}, &KVBBuilderManager::BuildInfo::finishTime);
    } else if (tab == Tab::Demolish) {
        const Destroyer& destroyer = IslandDestroyer();
        _demolishList = destroyer.DemolishList();
        // Equal times keep the destroyer's order. Each handle is dereferenced here, so the
        // destroyer's list must hold living buildings.
        std::ranges::stable_sort(_demolishList, {},
                                 [&](Handle<Building> building) { return destroyer.GetTimeTillDestroyed(*building); });
    } else {
        // An unknown tab leaves the lists, the remembered tab and the view as they were.
        return Log::Error("Missing SwitchTab (PopupState) implementation for '{}'", static_cast<int>(tab));
    }
    _lastOpenedTab = tab;
    ViewAs<BuildDemolishPopupView>().SwitchTab(tab);
}

bool BuildDemolishPopupState::IsFirstBuildingBuilt() {
    return DropFirstIf(_buildList, &KVBBuilderManager::BuildInfo::IsFinished);
}

bool BuildDemolishPopupState::IsFirstBuildingDemolished() {
    return DropFirstIf(_demolishList, [](Handle<Building> building) { return BuildingTimeLeft(building) <= 0; });
}

BuildDemolishPopupState::Quote BuildDemolishPopupState::BuildQueueSpeedupCost() const {
    std::int64_t totalTime = 0;
    Decimal sum;
    Decimal dearest;
    int count = 0;
    for (const KVBBuilderManager::BuildInfo& job : _buildList) {
        // A finished job must add neither to the price nor to the count, or it could bring on the
        // discount for a single remaining job.
        if (job.IsFinished())
            continue;
        const auto seconds = static_cast<std::int64_t>(job.Timeleft());
        const Decimal price = GoldCostUtility::GetSpeedupCostGoldForSeconds(seconds);
        totalTime += seconds;
        sum += price;
        dearest = std::max(dearest, price);
        ++count;
    }
    // Jobs at 10 and 6 gold sum to 16, and 75 percent of that is 12. The minimum of 1 keeps
    // rounding from making several jobs free.
    if (count >= 2)
        sum = std::max<Decimal>(1, (sum * PercentForSeveralJobs / 100).Round());
    // The discount can't push the total below the dearest single job: 10 and 2 gold give 9 after
    // the discount, which is raised to 10.
    return {Currencies(Currencies::Gold, std::max(sum, dearest)), totalTime};
}

BuildDemolishPopupState::Quote BuildDemolishPopupState::DemolishQueueSpeedupCost() const {
    std::int64_t totalTime = 0;
    int count = 0;
    for (const Handle<Building>& building : _demolishList) {
        if (const int seconds = BuildingTimeLeft(building); seconds > 0) {
            totalTime += seconds;
            ++count;
        }
    }
    // The count sets the price and the real seconds set the time. Buildings with 40, 0 and 500
    // seconds left give a count of 2 and a total of 540.
    return {Currencies(Currencies::Cash, KVBBuilding::GetSpeedupCostCashForSeconds(PricedDemolishSeconds) * count),
            totalTime};
}

void BuildDemolishPopupState::Speedup(const Currencies& cost) {
    // The cost and the tab are captured when the question is asked, so the answer applies to the
    // queue that was quoted, whatever tab is open by then.
    const Action pay = Bind(this, [this, cost, tab = _lastOpenedTab] {
        ClosePopup();
        if (!HasWork(tab))
            return;
        // The queue is finished only once the payment has succeeded. This callback works from
        // copies and needs nothing from the popup, which has been told to close.
        KVBGameState::Instance()->SpendCurrencies(cost, [cost, tab](bool success, const Currencies&) {
            if (success)
                FinishQueue(tab, cost);
        });
    });
    const LocalizedString question = Localization::Format(Key("speedup_for"), KVBUtilities::LocalizedString(cost));
    PopupManager::Instance()->RequestPopup(
        GenericPopupRequest(Key("speedup"), question, Key("ok"), Key("not_now"), {}, pay, {}, {}, true, false));
}

bool BuildDemolishPopupState::CancelDemolish(Handle<Building> building) {
    // The erase stands last in the condition, so the list changes only for a living building on
    // the demolish tab. It returns the number removed, and 0 means that the building wasn't
    // listed.
    if (_lastOpenedTab != Tab::Demolish || !building || std::erase(_demolishList, building) == 0)
        return false;
    building->CancelDemolishment();
    IslandDestroyer().CancelDestroyBuilding(*building);
    return true;
}

void BuildDemolishPopupState::OpenShop() {
    // The shop is requested from the closing callback, not alongside the call that closes this
    // popup.
    ClosePopup([] { PopupManager::Instance()->RequestPopup(ShopPopupRequest(KVBEnums::ShopMenuTabs::Residential)); });
}
