/*
 * Runs the one window in which the starter packs are on offer, and grants them. After loading,
 * `DecideWhetherToOpen` either goes on to `EnableDeals` or waits for the tutorial's end, which
 * leads there too. `EnableDeals` fixes the start and starts `Countdown`, which ends in
 * `DisableDeals`. The start time, the two bought flags and `_hasFinished` are saved, while
 * `_isActive` is worked out from the start time on loading. Changes to the offer pass through
 * `Changed`, which announces and saves them.
 */
#include "game/shop/deals/StarterDealsManager.h"

#include "framework/routines/CustomWaits.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/StorageDictionary.h"
#include "game/economy/KVBGameState.h"
#include "game/progression/tutorial/KVBTutorialManager.h"
#include "game/shop/store/KVBStoreManager.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

using KVBEnums::StarterDealType;
using TALMO::Scheduling::Scheduler;

namespace {

DateTime UtcNow() {
    return Platform::Get<Platform::Clocks>().UtcNow();
}

} // namespace

DateTime StarterDealsManager::EndDateTime() const {
    // A start at 10:00 gives 18:00, as 28800 seconds are eight hours. Before the start the result
    // is the current time, so it moves on with each call.
    return _startTimeStamp ? _startTimeStamp->AddSeconds(DurationSeconds) : UtcNow();
}

float StarterDealsManager::TimeRemainingSeconds() const {
    if (!_startTimeStamp)
        return 0;
    // Not cut off at 0: 30000 seconds after the start it gives -1200, and callers that show it
    // have to clamp it.
    return static_cast<float>(DurationSeconds - (UtcNow() - *_startTimeStamp).TotalSeconds());
}

KVB::ProductPtr StarterDealsManager::GetStarterDeal(StarterDealType type) const {
    KVBStoreManager* manager = KVBStoreManager::InstanceIfAvailable();
    // Without a store manager, or before it has a store, the result is null, just as for a product
    // that is not found.
    const KVB::IAPStore* store = manager ? manager->Store() : nullptr;
    return store ? store->FindProduct(
                       [type](const KVB::WEXAStoreProduct& product) { return product.IsStarterDealOfType(type); })
                 : nullptr;
}

// True means that the pack was granted. Both managers are checked before anything is given, so a
// false result leaves the player's goods untouched rather than half granted.
bool StarterDealsManager::ConsumeProduct(const KVB::WEXAStoreProduct& product) {
    if (product.Category != KVBEnums::StoreProductCategory::StarterDeal) {
        Log::Error("Missing product consumer for product category '{}'", Enum::NameOf(product.Category));
        return false;
    }
    KVBGameState* game = KVBGameState::InstanceIfAvailable();
    KVBBuilderManager* cranes = KVBBuilderManager::InstanceIfAvailable();
    if (!game || !cranes)
        return false;
    game->GiveCurrencies(product.Currencies);
    if (product.CraneCount > 0)
        cranes->AddCranes(product.CraneCount, true);
    // Levels are not set directly but earned, as the XP that the game state works out for that
    // many of them.
    if (product.LevelCount > 0)
        game->EarnCurrencies({{TALMOEngine::Currencies::XP, game->GetXpForLevelsUp(product.LevelCount)}});
    // Selling the second pack makes `Changed` announce false, though `_isActive` stays true until
    // the countdown ends.
    if (const std::optional<StarterDealType> type = product.ProductStarterDealType()) {
        (*type == StarterDealType::CashPackDeal ? _hasBoughtCashProduct : _hasBoughtGoldProduct) = true;
        Changed();
    }
    return true;
}

void StarterDealsManager::OnDestroy() {
    // The tutorial manager may be gone first during teardown, so it is not required here.
    if (KVBTutorialManager* tutorial = KVBTutorialManager::InstanceIfAvailable())
        tutorial->TutorialFinishedEvent -= Bind(this, &StarterDealsManager::OnTutorialFinished);
    SingletonComponent::OnDestroy();
}

void StarterDealsManager::OnDeserialize(const Save::Value& record) {
    const KVB::StorageDictionary view(record);
    // A saved start time is what marks the window as open. A missing value, or one outside 0 to
    // `MaxTicks`, counts as not open, and the range is checked before the `DateTime` is made.
    if (const std::optional<std::int64_t> ticks = view.Get<std::int64_t>(StartTimeStampTicksKey, std::nullopt);
        ticks && *ticks >= 0 && *ticks <= DateTime::MaxTicks) {
        _startTimeStamp = DateTime(*ticks, DateTimeKind::Utc);
        _isActive = true;
    } else {
        _startTimeStamp.reset();
        _isActive = false;
    }
    _hasBoughtCashProduct = view.Get(HasBoughtCashProductKey, false);
    _hasBoughtGoldProduct = view.Get(HasBoughtGoldProductKey, false);
    _hasFinished = view.Get(HasFinishedKey, false);
}

void StarterDealsManager::OnDeserialized() {
    // The decision falls on the next frame, and a window that opens there is enabled one frame
    // later still.
    Scheduler::Instance()->ExecuteNextFrame(&Owner(), Bind(this, &StarterDealsManager::DecideWhetherToOpen));
}

void StarterDealsManager::OnSerialize(const Save::DictionaryPtr& record) {
    KVB::StorageDictionary view(record);
    // The key has to go when there is no start, since a value left from an earlier save would open
    // the window again on loading.
    if (_startTimeStamp)
        view.Set(StartTimeStampTicksKey, _startTimeStamp->Ticks());
    else
        view.Remove(StartTimeStampTicksKey);
    view.Set(HasBoughtCashProductKey, _hasBoughtCashProduct);
    view.Set(HasBoughtGoldProductKey, _hasBoughtGoldProduct);
    view.Set(HasFinishedKey, _hasFinished);
}

void StarterDealsManager::Buy(const KVB::ProductPtr& product) {
    // A null product, for a pack that the store does not have, makes this do nothing.
    if (product)
        KVBStoreManager::Instance()->PurchaseHandler().InitiatePurchase(product);
}

void StarterDealsManager::DecideWhetherToOpen() {
    const KVBTutorialManager* tutorial = KVBTutorialManager::InstanceIfAvailable();
    // A window restored from the save resumes whatever the tutorial says. A new one needs a
    // finished tutorial and no earlier run.
    if (_isActive || (tutorial && tutorial->IsFinished() && !_hasFinished))
        Scheduler::Instance()->ExecuteNextFrame(&Owner(), Bind(this, &StarterDealsManager::EnableDeals));
    else if (const Handle<KVBTutorialManager> manager = KVBTutorialManager::Instance())
        manager->TutorialFinishedEvent += Bind(this, &StarterDealsManager::OnTutorialFinished);
}

void StarterDealsManager::OnTutorialFinished() {
    // Unsubscribes first, so that the event firing again does not reach `EnableDeals` a second
    // time.
    KVBTutorialManager::Instance()->TutorialFinishedEvent -= Bind(this, &StarterDealsManager::OnTutorialFinished);
    EnableDeals();
}

void StarterDealsManager::EnableDeals() {
    // A restored start is kept, so loading does not extend the offer: begun at 10:00 and loaded at
    // 15:00, it still ends at 18:00.
    if (!_startTimeStamp)
        _startTimeStamp = UtcNow();
    if (_countdownRoutine)
        _countdownRoutine.Stop();
    // Needs the start set above, or the end would be the current time. Any older countdown is
    // stopped before this, so only one can close the window.
    _countdownRoutine = StartRoutine(Countdown(EndDateTime()));
    _isActive = true;
    _hasFinished = false;
    Changed();
}

void StarterDealsManager::DisableDeals() {
    // `Countdown` is what calls this, so the routine stopped here is the one that is running. The
    // member is emptied first and no longer refers to it.
    if (const Routine countdown = std::exchange(_countdownRoutine, nullptr))
        countdown.Stop();
    _startTimeStamp.reset();
    // The bought flags can be cleared because `_hasFinished` alone keeps `DecideWhetherToOpen`
    // from starting a new window.
    _hasBoughtCashProduct = _hasBoughtGoldProduct = false;
    _isActive = false;
    _hasFinished = true;
    Changed();
}

Routine StarterDealsManager::Countdown(DateTime end) {
    co_yield WaitUntilUTCDateTime(end);
    DisableDeals();
}

void StarterDealsManager::Changed() {
    // Callers update the fields first, since both the event's value and the save are taken from
    // them here. Without a `Serializing` component the change is announced but not saved.
    StarterDealsAvailableChangedEvent(IsActiveAndAvailable());
    if (auto* serializing = Owner().Get<TALMOEngine::Serializing>())
        serializing->Serialize();
}
