/*
 * A requirement that the player meets by paying. `Deliver` takes the summed currencies of all
 * deliveries from the wallet, sets `_delivered` and announces the change; the flag is saved and
 * restored with the requirement. The wallet comes from the constructor for a new requirement and
 * from `ResolveDependencies` for a restored one, and until then the methods that need it report
 * failure or no progress.
 */
#include "game/festival/requirements/FestivalDeliveryRequirement.h"

#include "game/festival/wallet/FestivalInsufficientCurrencyPopupRequest.h"
#include "game/festival/wallet/FestivalWallet.h"
#include "game/interface/popups/PopupManager.h"

namespace KVBFestivalSystem {

FestivalDeliveryRequirement::FestivalDeliveryRequirement(
    std::shared_ptr<FestivalDeliveryRequirementProperties> properties, FestivalPhase& phase, FestivalWallet& wallet)
    : TypedRequirement(std::move(properties), phase), _wallet(&wallet) {}

// `storage` is copied to the base, not moved, because `_delivered` is read from it afterwards.
// Without a saved value the delivery counts as not made.
FestivalDeliveryRequirement::FestivalDeliveryRequirement(
    KVB::StorageDictionary storage, std::shared_ptr<FestivalDeliveryRequirementProperties> properties)
    : TypedRequirement(storage, std::move(properties)), _delivered(storage.Get(DeliveredKey, false)) {}

void FestivalDeliveryRequirement::ResolveDependencies(const IDependencies& dependencies) {
    FestivalPhaseTransitionRequirement::ResolveDependencies(dependencies);
    // The cast is to a reference, so dependencies of another class throw `std::bad_cast`.
    _wallet = &dynamic_cast<const Dependencies&>(dependencies).Wallet;
}

// Adds the flag to what the base stores, under the key that the restoring constructor reads.
KVB::StorageDictionary FestivalDeliveryRequirement::Serialize() {
    KVB::StorageDictionary storage = FestivalPhaseTransitionRequirement::Serialize();
    storage.Set(DeliveredKey, _delivered);
    return storage;
}

bool FestivalDeliveryRequirement::HasRequiredDeliveryCurrencies() const {
    const FestivalWallet* wallet = _wallet.Get();
    return wallet && wallet->CanSpendCurrencies(Props().Currencies());
}

// A fraction from 0 to 1: the average over the required currencies, each capped at 1 so that a
// surplus of one cannot make up for another. Needing 10 and 4 while holding 5 and 8 gives (0.5 +
// 1) / 2 = 0.75.
double FestivalDeliveryRequirement::DeliveryCompletionPercentage() const {
    const FestivalCurrencies& required = Props().Currencies();
    const FestivalWallet* wallet = _wallet.Get();
    if (required.KeyCount() == 0 || !wallet)
        return 0;
    double sum = 0;
    // An amount of zero or less counts as fulfilled, which also avoids dividing by zero. The cast
    // keeps the fraction that integer division would drop.
    for (const auto& [name, amount] : required)
        sum += amount <= 0 ? 1 : std::min(1.0, static_cast<double>(wallet->Balance().GetValue(name)) / amount);
    return sum / required.KeyCount();
}

// True means that the delivery is made, now or earlier; a repeated call does not pay twice.
bool FestivalDeliveryRequirement::Deliver() {
    if (_delivered) {
        Log::Warning("This delivery has already been delivered.");
        return true;
    }
    FestivalWallet* wallet = _wallet.Get();
    if (!wallet)
        return false;
    // When payment fails the flag stays unset, so the player can try again. The popup names just
    // the first missing currency.
    if (!wallet->SpendCurrencies(Props().Currencies())) {
        const FestivalCurrencies missing = wallet->MissingCurrencies(Props().Currencies());
        if (missing.KeyCount() > 0)
            if (PopupManager* popups = PopupManager::InstanceIfAvailable())
                popups->RequestPopup(FestivalInsufficientCurrencyPopupRequest(missing.GetCurrency(0)));
        return false;
    }
    // Set before the event, so that listeners already see the delivery as made.
    _delivered = true;
    // A listener may let go of the last other owner of this object; the local pointer keeps it
    // alive until the method returns. It requires that the object is owned by a `shared_ptr`.
    const std::shared_ptr<FestivalPhaseTransitionRequirement> keepAlive = shared_from_this();
    FireRequirementCompletionChangedEvent();
    return true;
}

} // namespace KVBFestivalSystem
