#pragma once

#include "framework/services/SingletonComponent.h"
#include "game/shop/store/PurchaseHandler.h"

/// Owns the store of the game's scene. Every purchase starts at its `PurchaseHandler`.
class KVBStoreManager final : public TALMO::Core::SingletonComponent<KVBStoreManager> {
public:
    /// Null until the manager has started, and for good in a scene without a web service.
    KVB::IAPStore* Store() { return _store ? &*_store : nullptr; }
    KVB::IAPShopProductConsumer& IAPShopProductConsumer() { return _consumer; }
    KVB::PurchaseHandler& PurchaseHandler() const { return Owner().GetOrAdd<KVB::PurchaseHandler>(); }

private:
    void OnStart() override;

    std::optional<KVB::IAPStore> _store;
    KVB::IAPShopProductConsumer _consumer;
};
