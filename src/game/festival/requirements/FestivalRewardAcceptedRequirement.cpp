/*
 * Runs the last step of a festival, from the reward popup to the payout. Both a new requirement
 * and a restored, unclaimed one subscribe to the festival and then ask for the popup, which waits
 * while the world map is open. Until the claim, each change of the wallet's balance recomputes the
 * cash offered. The claim cuts the subscriptions, empties the wallet, pays out, and reports the
 * requirement as completed, in that order. A restored object has no festival until its
 * dependencies are resolved.
 */
#include "game/festival/requirements/FestivalRewardAcceptedRequirement.h"

#include "game/city/buildings/KVBCommunityBuilding.h"
#include "game/city/buildings/KVBDecoration.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/city/islands/Calvoria.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBRewardBuildingInventory.h"
#include "game/festival/core/Festival.h"
#include "game/festival/popups/rewards/FestivalRewardPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shop/ShopPopupRequests.h"

namespace KVBFestivalSystem {
namespace {

using KVBEnums::ShopMenuTabs;

/// The shop's tab for a building's kind; none for a kind that the shop does not sell.
std::optional<ShopMenuTabs> TabOf(const Engine::Template& building) {
    // The first component found decides, so a template that had two of them would land in the
    // earlier tab.
    if (building.Get<KVBResidentialBuilding>())
        return ShopMenuTabs::Residential;
    if (building.Get<CommercialFestivalBuilding>())
        return ShopMenuTabs::Commercial;
    if (building.Get<KVBCommunityBuilding>())
        return ShopMenuTabs::Community;
    if (building.Get<KVBDecoration>())
        return ShopMenuTabs::Decorations;
    return std::nullopt;
}

} // namespace

FestivalRewardAcceptedRequirement::FestivalRewardAcceptedRequirement(
    std::shared_ptr<FestivalRewardAcceptedRequirementProperties> properties, FestivalPhase& phase, Festival& festival)
    : TypedRequirement(std::move(properties), phase), _festival(&festival) {
    Subscribe();
    ShowRewardPopup();
}

// Restores the claimed flag but leaves the festival handle empty, so no popup can be asked for
// yet; ResolveDependencies does that.
FestivalRewardAcceptedRequirement::FestivalRewardAcceptedRequirement(
    KVB::StorageDictionary storage, std::shared_ptr<FestivalRewardAcceptedRequirementProperties> properties)
    : TypedRequirement(storage, std::move(properties)), _rewardClaimed(storage.Get(RewardClaimedKey, false)) {}

FestivalRewardAcceptedRequirement::~FestivalRewardAcceptedRequirement() = default;

void FestivalRewardAcceptedRequirement::ResolveDependencies(const IDependencies& dependencies) {
    FestivalPhaseTransitionRequirement::ResolveDependencies(dependencies);
    _festival = &dynamic_cast<const Dependencies&>(dependencies).Festival;
    // A claimed reward needs neither events nor a popup. An unclaimed one asks for its popup again
    // after each load, since an open popup is not part of what is saved.
    if (_rewardClaimed)
        return;
    Subscribe();
    ShowRewardPopup();
}

KVB::StorageDictionary FestivalRewardAcceptedRequirement::Serialize() {
    KVB::StorageDictionary storage = FestivalPhaseTransitionRequirement::Serialize();
    storage.Set(RewardClaimedKey, _rewardClaimed);
    return storage;
}

FestivalWallet* FestivalRewardAcceptedRequirement::Wallet() const {
    Festival* festival = _festival.Get();
    return festival ? &festival->Wallet() : nullptr;
}

const KVBFestivalSystem::FestivalProperties* FestivalRewardAcceptedRequirement::FestivalProperties() const {
    const Festival* festival = _festival.Get();
    return festival ? festival->Props() : nullptr;
}

// False also without a phase, in which case no building is granted.
bool FestivalRewardAcceptedRequirement::IsFestivalSuccess() const {
    const FestivalPhase* phase = Phase();
    return phase && phase->Props().HasTag(FestivalPhaseTag::EndPhase3Stars);
}

int FestivalRewardAcceptedRequirement::NumberOfStars() const {
    const FestivalPhase* phase = Phase();
    return phase ? phase->Props().NumberOfStars() : 0;
}

void FestivalRewardAcceptedRequirement::Subscribe() {
    Festival* festival = _festival.Get();
    if (!festival)
        return;
    // Dropping the old subscriptions first keeps a second call from handling each event twice.
    _subscriptions.clear();
    _subscriptions.push_back(
        festival->FestivalStoppedEvent.Subscribe(Bind(this, [this](Festival&) { Unsubscribe(); })));
    // A new requirement is made before its phase becomes current: only the move to another phase is its end, else
    // a popup that waits for the world map to close would never be shown, and the festival would never end.
    _subscriptions.push_back(festival->FestivalPhaseChangedEvent.Subscribe(
        Bind(this, [this](Festival&, FestivalPhase*, FestivalPhase* newPhase) {
            if (newPhase != Phase())
                Unsubscribe();
        })));
    _subscriptions.push_back(festival->Wallet().BalanceChangedEvent.Subscribe(
        Bind(this, [this](const FestivalCurrencies&, const FestivalCurrencies&, FestivalWallet::EarnSource) {
            // Listeners hear only of a real change: a balance change in a currency whose ratio is
            // 0 leaves the cash as it was and fires nothing.
            if (RecomputeReward())
                RewardChangedEvent();
        })));
}

// Also ends the wait for the world map, so a popup still put off at that point is not requested
// when the map closes.
void FestivalRewardAcceptedRequirement::Unsubscribe() {
    _subscriptions.clear();
    _worldMapSubscription.Cancel();
}

// Adds up the cash for every currency left in the wallet. With 10 units at a ratio of 2 and 5
// units at a ratio of 3, the reward is 20 + 15 = 35 cash. Without a wallet or properties it
// becomes empty, which counts as a change if it held something before.
bool FestivalRewardAcceptedRequirement::RecomputeReward() {
    TALMOEngine::Currencies reward;
    const FestivalWallet* wallet = Wallet();
    const KVBFestivalSystem::FestivalProperties* properties = FestivalProperties();
    if (wallet && properties) {
        for (const auto& [name, amount] : wallet->Balance()) {
            const std::int64_t cash = amount * properties->WalletLeftOversToCashRewardRatio().GetValue(name);
            if (cash > 0)
                reward = reward + TALMOEngine::Currencies(TALMOEngine::Currencies::Cash, Decimal(cash));
        }
    }
    const bool changed = !(reward == _reward);
    _reward = std::move(reward);
    return changed;
}

void FestivalRewardAcceptedRequirement::ShowRewardPopup() {
    if (_popupOpen) {
        Log::Warning("Cannot show reward popup, it is already being shown.");
        return;
    }
    if (_rewardClaimed) {
        Log::Warning("Cannot show reward popup, it has already been claimed.");
        return;
    }
    // With the map open the request is put off, not dropped: OnWorldMapVisibility calls this
    // method again once the map closes, and the two checks above then run anew.
    if (WorldMapController* map = WorldMapController::InstanceIfAvailable(); map && map->IsWorldMapVisible()) {
        _worldMapSubscription = map->WorldMapVisibilityEvent.Subscribe(
            Bind(this, &FestivalRewardAcceptedRequirement::OnWorldMapVisibility));
        return;
    }
    RecomputeReward();
    // Without screens, as on a server or in a test of the rules, there is nobody to show it to.
    if (PopupManager* popups = PopupManager::InstanceIfAvailable()) {
        // Set before the request, so that another call made while the popup is pending or open
        // stops at the first check.
        _popupOpen = true;
        popups->RequestPopup(
            FestivalRewardPopupRequest(*this, Bind(this, &FestivalRewardAcceptedRequirement::ClaimReward)));
    }
}

void FestivalRewardAcceptedRequirement::OnWorldMapVisibility(bool visible) {
    if (visible)
        return;
    _worldMapSubscription.Cancel();
    ShowRewardPopup();
}

void FestivalRewardAcceptedRequirement::ClaimReward() {
    if (_rewardClaimed)
        return;
    // Listeners of the completion event may let go of this object, so a reference is held until
    // the method returns.
    const std::shared_ptr<FestivalPhaseTransitionRequirement> keepAlive = shared_from_this();
    // The order matters. The balance handler must be gone before the wallet is emptied, or it
    // would recompute the reward from an empty wallet and nothing would be paid. With 10 units at
    // a ratio of 2, the 20 cash is fixed first, then the 10 units are spent, then the 20 are paid.
    Unsubscribe();
    RecomputeReward();
    if (FestivalWallet* wallet = Wallet())
        wallet->SpendCurrencies(wallet->Balance());
    if (IsFestivalSuccess())
        GrantSuccessBuilding();
    if (KVBGameState* state = KVBGameState::InstanceIfAvailable(); state && !_reward.IsEmpty())
        state->EarnCurrencies(_reward, this);
    // Set before the event fires, because IsCompleted returns this flag and listeners may ask for
    // it.
    _rewardClaimed = true;
    _popupOpen = false;
    FireRequirementCompletionChangedEvent();
}

void FestivalRewardAcceptedRequirement::GrantSuccessBuilding() const {
    const KVBFestivalSystem::FestivalProperties* properties = FestivalProperties();
    const Calvoria* city = Calvoria::Current();
    if (!properties || !city)
        return;
    for (const Engine::Template& building : city->Buildings()) {
        if (building.Name() != properties->SuccessRewardBuildingName())
            continue;
        if (KVBRewardBuildingInventory* inventory = KVBRewardBuildingInventory::InstanceIfAvailable())
            inventory->AddBuilding(building.Name(), 1);
        // Opens the shop at the granted building's tab. A building of a kind without a tab is
        // still granted, but no shop opens.
        if (const std::optional<ShopMenuTabs> tab = TabOf(building))
            if (PopupManager* popups = PopupManager::InstanceIfAvailable())
                popups->RequestPopup(ShopPopupRequest(*tab));
        return;
    }
}

} // namespace KVBFestivalSystem
