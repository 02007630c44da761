#pragma once

#include "game/festival/core/FestivalPhaseTransitionRequirement.h"
#include "game/festival/properties/RequirementProperties.h"

namespace KVBFestivalSystem {

class FestivalWallet;

/// Met once the characters have been handed what they asked for, all at once, from the wallet.
class FestivalDeliveryRequirement final : public TypedRequirement<FestivalDeliveryRequirementProperties> {
public:
    static constexpr std::string_view DeliveredKey = "Delivered";

    struct Dependencies : FestivalPhaseTransitionRequirement::Dependencies {
        Dependencies(FestivalPhase& phase, FestivalWallet& wallet)
            : FestivalPhaseTransitionRequirement::Dependencies(phase), Wallet(wallet) {}
        FestivalWallet& Wallet;
    };

    FestivalDeliveryRequirement(std::shared_ptr<FestivalDeliveryRequirementProperties> properties, FestivalPhase& phase,
                                FestivalWallet& wallet);
    FestivalDeliveryRequirement(KVB::StorageDictionary storage,
                                std::shared_ptr<FestivalDeliveryRequirementProperties> properties);

    bool IsCompleted() const override { return _delivered; }
    void ResolveDependencies(const IDependencies& dependencies) override;
    KVB::StorageDictionary Serialize() override;

    /// False, with the popup for the first currency missing, when the wallet is short.
    bool Deliver();
    /// False also once the wallet is gone.
    bool HasRequiredDeliveryCurrencies() const;
    /// From 0 to 1: the average share of each currency asked that the wallet holds.
    double DeliveryCompletionPercentage() const;
    /// Null once its festival is gone.
    FestivalWallet* Wallet() const { return _wallet.Get(); }

private:
    Handle<FestivalWallet> _wallet;
    bool _delivered = false;
};

} // namespace KVBFestivalSystem
