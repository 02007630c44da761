#pragma once

#include "platform/services/Store.h"

#include <optional>

namespace Engine {
class Object;
}

namespace App {

/// A store that charges nothing, and says so on a sheet that the game draws itself. It keeps its open transactions in
/// the data folder, as a real store would keep them on its servers.
class PracticeStore final : public Platform::Store, public Tracked {
public:
    /// What a real store might do instead of succeeding. Each holds for as long as it is set.
    std::optional<InitializationFailure> initializationFailure;
    std::optional<PurchaseFailure> purchaseFailure;
    bool defersPurchases = false;

    void Initialize(std::vector<Listing> products, Handle<Listener> listener) override;
    void InitiatePurchase(const std::string& productIdentifier) override;
    void ConfirmPendingPurchase(const std::string& transactionIdentifier) override;

private:
    void ShowSheet(const Listing& product);
    /// False when it is gone already.
    bool CloseSheet();
    void Sell(const std::string& productIdentifier);
    void Refuse(const std::string& productIdentifier, PurchaseFailure reason) const;

    std::vector<Listing> _products;
    Handle<Listener> _listener;
    Handle<Engine::Object> _sheet;
};

} // namespace App
