#pragma once

#include "base/Event.h"
#include "game/shop/store/WEXAStoreProduct.h"

namespace KVB {

/// Grants what a product holds.
class IProductConsumer {
public:
    /// False if it cannot; the purchase then stays open.
    virtual bool ConsumeProduct(const WEXAStoreProduct& product) = 0;
    /// Once the purchase has been closed and the game saved.
    virtual void FireProductConsumedEvent(const WEXAStoreProduct& product) = 0;

protected:
    ~IProductConsumer() = default;
};

/// Grants the shop's packs of currency and cranes.
class IAPShopProductConsumer final : public IProductConsumer {
public:
    Event<const WEXAStoreProduct&> ProductConsumedEvent;

    bool ConsumeProduct(const WEXAStoreProduct& product) override;
    void FireProductConsumedEvent(const WEXAStoreProduct& product) override { ProductConsumedEvent(product); }
};

} // namespace KVB
