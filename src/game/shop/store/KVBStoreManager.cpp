/*
 * Builds the store if there is a web service, starts loading its products, and connects the
 * purchase handler without waiting for the load.
 */
#include "game/shop/store/KVBStoreManager.h"

#include "game/online/KVBWebService.h"

void KVBStoreManager::OnStart() {
    if (!KVBWebService::IsAvailable())
        return Log::Error("KVBWebService is null, cannot init IAPStore!");
    _store.emplace(KVBWebService::Instance(),
                   [](const Save::Dictionary& record) { return std::make_shared<KVB::WEXAStoreProduct>(record); });
    StartRoutine(_store->LoadProducts(false));
    PurchaseHandler().Init(*_store);
}
