#pragma once

#include "base/Decimal.h"
#include "base/Handle.h"

#include <string>
#include <vector>

namespace Platform {

/// The store that sells the game's consumable products. It answers each call once, on a later frame.
class Store {
public:
    /// A product in the words and the currency of the player's account.
    struct Listing {
        std::string identifier;
        std::string title;
        std::string description;
        std::string currencyCode;
        std::string priceText;
        Decimal price;
    };

    struct Transaction {
        std::string identifier;
        std::string productIdentifier;
    };

    enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Unknown };

    enum class PurchaseFailure {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };

    class Listener : public Tracked {
    public:
        virtual void OnInitialized(const std::vector<Listing>& products) = 0;
        virtual void OnInitializeFailed(InitializationFailure reason, const std::string& message) = 0;
        /// The transaction stays open until it is confirmed, and comes again after every initialisation till then.
        virtual void ProcessPurchase(const Transaction& transaction) = 0;
        virtual void OnPurchaseFailed(const std::string& productIdentifier, PurchaseFailure reason) = 0;
        /// The purchase waits for somebody else's approval.
        virtual void OnPurchaseDeferred(const std::string& productIdentifier) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~Store() = default;

    /// `products` are as the game knows them. The listener replaces any earlier one.
    virtual void Initialize(std::vector<Listing> products, Handle<Listener> listener) = 0;
    virtual void InitiatePurchase(const std::string& productIdentifier) = 0;
    /// Once the goods have been granted.
    virtual void ConfirmPendingPurchase(const std::string& transactionIdentifier) = 0;
};

} // namespace Platform
