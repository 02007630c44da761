/*
 * Links the platform's billing to the game and tracks each paid transaction until its goods are
 * out. LoadProducts refreshes the catalogue and registers its available products; the platform
 * then calls back into OnInitialized or OnInitializeFailed. _loadingError carries the state
 * between these steps, and it gates both buying and the product lookup for callbacks. A paid
 * transaction enters _unconsumedPurchases in ProcessPurchase and leaves it in
 * MarkPurchaseAsConsumed, which also confirms it to the platform.
 */
#include "game/shop/store/IAPStore.h"

#include "base/Enum.h"
#include "game/analytics/Analytics.h"
#include "game/online/KVBWebService.h"
#include "platform/Services.h"

namespace KVB {
namespace {

using Platform::Store;

// Pairs the code that LoadingError will report with a text that goes to the log alone.
std::pair<IAPStoreError, std::string> Explain(Store::InitializationFailure reason) {
    using enum Store::InitializationFailure;
    switch (reason) {
    case PurchasingUnavailable: return {IAPStoreError::PurchasingUnavailable, "Billing disabled!"};
    case NoProductsAvailable: return {IAPStoreError::NoProductsAvailable, "No products available for purchase!"};
    case AppNotKnown:
        return {IAPStoreError::AppNotKnown, "Is your App correctly uploaded on the relevant publisher console?"};
    default:
        return {IAPStoreError::StoreInitializeFailed,
                fmt::format("Unknown Store Initialization Failure Reason: {}", Enum::NameOf(reason))};
    }
}

/// The two enumerations use the same names.
IAPStorePurchaseFailedError ErrorOf(Store::PurchaseFailure reason) {
    // Matched by name: PurchaseFailure::UserCancelled finds UserCancelled here. An enumerator
    // renamed on one side alone would end as Unknown.
    const auto error = Enum::Find<IAPStorePurchaseFailedError>(Enum::NameOf(reason));
    if (!error)
        Log::Error("Missing Purchase Failure Reason '{}' mapping", static_cast<int>(reason));
    return error.value_or(IAPStorePurchaseFailedError::Unknown);
}

} // namespace

// Product must not be null; ProcessPurchase announces no purchase without one.
std::string Purchase::ToString() const {
    return fmt::format("[Purchase: TransactionID={}, Product={}]", TransactionID, Product->ToString());
}

Routine IAPStore::LoadProducts(bool forceReload) {
    // A failed load also counts as done here, so trying again after one takes forceReload.
    if (_loadingError != IAPStoreError::ProductsNotLoaded && !forceReload)
        co_return;
    // Until the reload ends, InitiatePurchase refuses and LoadedProduct gives null.
    _loadingError = IAPStoreError::ProductsNotLoaded;
    co_yield _iapCatalog.UpdatePricePoints();

    // Set before Initialize, since its callbacks replace this value with the outcome and must not
    // be overwritten.
    _loadingError = IAPStoreError::StoreInitializing;
    std::vector<Store::Listing> listings;
    for (const ProductPtr& product : Products())
        listings.push_back({product->Identifier, product->Title, product->Description, product->CurrencyCode,
                            product->FormattedPrice, product->Price});
    Platform::Get<Store>().Initialize(std::move(listings), this);
}

// Each refusal raises PurchaseFailedEvent before this returns, so a caller that waits for an
// outcome gets one.
void IAPStore::InitiatePurchase(const ProductPtr& product) {
    if (!product) {
        Log::Error("Cannot purchase a product which is null.");
        return PurchaseFailedEvent(nullptr, IAPStorePurchaseFailedError::ProductNull);
    }
    // Counted before the checks, so attempts refused below are reported as well.
    Analytics::IAPPaymentInitiated(product->Identifier);
    if (_loadingError != IAPStoreError::None) {
        Log::Error("Store wasn't loaded correctly. Loading Error: {}", Enum::NameOf(_loadingError));
        return PurchaseFailedEvent(product, IAPStorePurchaseFailedError::StoreLoadingError);
    }
    // SetLoadingError can set None from outside, so None alone does not prove that OnInitialized
    // has run.
    if (!_storeController) {
        Log::Error("Store Controller unavailable.");
        return PurchaseFailedEvent(product, IAPStorePurchaseFailedError::StoreNull);
    }

    // Nothing here waits for an answer: the purchase goes ahead with or without the server.
    if (_webService && KVBWebService::HasServer())
        _webService->SendWebRequest(_webService->PurchaseIntent(product->Identifier), {},
                                    KVBWebService::DefaultWebTimeoutSeconds);
    Log::Info("Going to start purchase of '{}'.", product->Identifier);
    _storeController->InitiatePurchase(product->Identifier);
}

bool IAPStore::IsUnconsumed(const Purchase& purchase) const {
    return std::ranges::count(_unconsumedPurchases, purchase.TransactionID, &Purchase::TransactionID) > 0;
}

// Taken by value: a reference into _unconsumedPurchases would not survive the erase, and the
// transaction and product are still read after it.
void IAPStore::MarkPurchaseAsConsumed(Purchase purchase) {
    const WEXAStoreProduct& product = *purchase.Product;
    if (!IsUnconsumed(purchase))
        return Log::Error("Cannot mark Purchase of {} with TransactionID {} as consumed: purchase not found in the "
                          "unconsumed list!",
                          product.Identifier, purchase.TransactionID);
    std::erase_if(_unconsumedPurchases,
                  [&](const Purchase& other) { return other.TransactionID == purchase.TransactionID; });
    // Callers must have granted the goods by now, as this ends the platform's hold on the
    // transaction.
    Platform::Get<Store>().ConfirmPendingPurchase(purchase.TransactionID);
    Analytics::IAPPaymentConfirmed({product.Identifier, purchase.TransactionID, product.DollarPrice, product.Price,
                                    product.EuroPrice, product.CurrencyCode, product.Title, product.Description,
                                    product.StorePosition, product.CustomProperties},
                                   true);
}

void IAPStore::OnInitialized(const std::vector<Store::Listing>& products) {
    _storeController = &Platform::Get<Store>();
    // The store's prices go in before the state turns to None and the event fires, so listeners
    // see the final catalogue.
    _iapCatalog.UpdateProducts(products);
    _loadingError = IAPStoreError::None;
    Log::Info("IAPStore Initialized successfully.");
    InitializedEvent();
}

void IAPStore::OnInitializeFailed(Store::InitializationFailure reason, const std::string& message) {
    const auto [error, explanation] = Explain(reason);
    Log::Error(message.empty() ? explanation : explanation + "\nError Message " + message);
    // _storeController keeps its value, so after a failed reload it is this error that blocks
    // purchases.
    _loadingError = error;
    InitializedEvent();
}

void IAPStore::ProcessPurchase(const Store::Transaction& transaction) {
    const Purchase purchase{LoadedProduct(transaction.productIdentifier), transaction.identifier};
    // Without a product the transaction is neither listed nor confirmed.
    if (!purchase.Product)
        return Log::Error("Couldn't find StoreProduct for '{}' after purchasing was success!",
                          transaction.productIdentifier);
    // The platform may deliver a transaction again; a second delivery adds no entry and raises no
    // event.
    if (IsUnconsumed(purchase))
        return;
    // Listed before the event, because PurchaseHandler::OnConsumeProduct ignores purchases that
    // are not in the list.
    _unconsumedPurchases.push_back(purchase);
    Log::Info("Purchase of {} successfull!", transaction.productIdentifier);
    PurchaseSuccessEvent(purchase);
}

void IAPStore::OnPurchaseFailed(const std::string& productIdentifier, Store::PurchaseFailure reason) {
    if (reason != Store::PurchaseFailure::UserCancelled)
        Log::Error("Failed to purchase {}: {}", productIdentifier, Enum::NameOf(reason));
    PurchaseFailedEvent(LoadedProduct(productIdentifier), ErrorOf(reason));
}

void IAPStore::OnPurchaseDeferred(const std::string& productIdentifier) {
    Log::Info("Purchase Deferred {}", productIdentifier);
    PurchaseDeferredEvent(LoadedProduct(productIdentifier));
}

// The lookup by identifier also finds products that are no longer available, so a payment for one
// still resolves.
ProductPtr IAPStore::LoadedProduct(std::string_view identifier) const {
    return _loadingError == IAPStoreError::None ? FindProduct(identifier) : nullptr;
}

} // namespace KVB
