#pragma once

#include "engine/scene/Component.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/shop/store/IAPStore.h"
#include "game/shop/store/ProductConsumer.h"

#include <set>

namespace KVB {

/// Leads the player through one purchase at a time: a popup while the store works, and then one that says how it went.
/// The goods are granted when the player dismisses that.
class PurchaseHandler final : public Engine::Component {
public:
    /// In seconds.
    static constexpr float ConsumptionRetryTime = 60;

    void Init(IAPStore& store);

    /// The callback runs once the goods have been granted.
    void InitiatePurchase(const ProductPtr& product, Action purchaseCollectedCallback = {});
    /// Why the store cannot sell, for the player.
    LocalizedString StoreLoadingError() const;

    /// Presents the oldest purchase that has not been granted, or tries again later if a popup is in the way.
    void TryConsumingPurchases();
    void ShowPurchaseSuccessPopup(const Purchase& purchase);
    void OnConsumeProduct(const Purchase& purchase, IProductConsumer& consumer);
    static IProductConsumer& GetProductConsumer(const WEXAStoreProduct& product);

private:
    void OnDestroy() override;

    void OnPurchaseSuccess(const Purchase& purchase);
    void OnPurchaseFailed(const ProductPtr& product, IAPStorePurchaseFailedError error);
    void EndWaiting();
    void RetryLater();
    LocalizedString ReasonFor(IAPStorePurchaseFailedError error) const;

    Handle<IAPStore> _store;
    bool _isPurchasing = false;
    /// Of the waiting popup, while that is open.
    std::optional<GenericPopupRequest> _purchasePopupRequest;
    Action _purchaseCollectedCallback;
    /// The transactions that cannot be granted in this run.
    std::set<std::string> _refused;
};

} // namespace KVB
