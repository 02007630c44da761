#pragma once

#include "base/Event.h"
#include "game/shop/store/IAPCatalog.h"

namespace KVB {

enum class IAPStoreError {
    None,
    ProductsNotLoaded,
    StoreInitializing,
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown,
    StoreInitializeFailed
};

enum class IAPStorePurchaseFailedError {
    ProductNull,
    StoreLoadingError,
    StoreNull,
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

/// A product that has been paid for.
struct Purchase {
    ProductPtr Product;
    std::string TransactionID;

    std::string ToString() const;
};

/// The game's side of the platform's store. It holds each purchase open until its goods have been granted, so one that
/// is cut short comes again after the next start.
class IAPStore final : public Platform::Store::Listener {
public:
    IAPStore(Handle<KVBWebService> webService, IAPCatalog::ProductFactory factory)
        : _webService(webService), _iapCatalog(webService, std::move(factory)) {}

    /// After a failure too; `LoadingError` tells which.
    Event<> InitializedEvent;
    Event<const Purchase&> PurchaseSuccessEvent;
    /// In these two the product may be null.
    Event<ProductPtr, IAPStorePurchaseFailedError> PurchaseFailedEvent;
    Event<ProductPtr> PurchaseDeferredEvent;

    /// Brings the catalogue up to date and registers its products. The store must outlive the routine.
    Routine LoadProducts(bool forceReload);
    IAPStoreError LoadingError() const { return _loadingError; }
    void SetLoadingError(IAPStoreError error) { _loadingError = error; }

    ProductPtr FindProduct(std::string_view identifier) const { return _iapCatalog.FindProduct(identifier); }
    ProductPtr FindProduct(const IAPCatalog::Predicate& matches) const { return _iapCatalog.FindProduct(matches); }
    std::vector<ProductPtr> GetProducts(const IAPCatalog::Predicate& matches) const {
        return _iapCatalog.GetAvailableProducts(matches);
    }
    std::vector<ProductPtr> Products() const { return _iapCatalog.AvailableProducts(); }

    void InitiatePurchase(const ProductPtr& product);
    std::vector<Purchase> UnconsumedPurchases() const { return _unconsumedPurchases; }
    bool IsUnconsumed(const Purchase& purchase) const;
    /// Closes the transaction.
    void MarkPurchaseAsConsumed(Purchase purchase);

    void OnInitialized(const std::vector<Platform::Store::Listing>& products) override;
    void OnInitializeFailed(Platform::Store::InitializationFailure reason, const std::string& message) override;
    void ProcessPurchase(const Platform::Store::Transaction& transaction) override;
    void OnPurchaseFailed(const std::string& productIdentifier, Platform::Store::PurchaseFailure reason) override;
    void OnPurchaseDeferred(const std::string& productIdentifier) override;

private:
    /// Null while the store is not loaded.
    ProductPtr LoadedProduct(std::string_view identifier) const;

    Handle<KVBWebService> _webService;
    IAPCatalog _iapCatalog;
    /// The platform's store, once it has initialised.
    Platform::Store* _storeController = nullptr;
    std::vector<Purchase> _unconsumedPurchases;
    IAPStoreError _loadingError = IAPStoreError::ProductsNotLoaded;
};

} // namespace KVB
