/*
 * Hands out currency or cranes for a bought product and reports whether it could.
 */
#include "game/shop/store/ProductConsumer.h"

#include "base/Enum.h"
#include "game/economy/KVBGameState.h"
#include "game/world/buildings/KVBBuilderManager.h"

namespace KVB {

bool IAPShopProductConsumer::ConsumeProduct(const WEXAStoreProduct& product) {
    using enum KVBEnums::StoreProductCategory;
    if (product.Category == Shop || product.Category == ShopSale) {
        KVBGameState* state = KVBGameState::InstanceIfAvailable();
        if (state) {
            state->GiveCurrencies(product.Currencies);
            state->CountBoughtGoldPackageIfApplicable(product.Currencies);
        }
        // With no game state nothing is given, and false keeps the caller from closing the
        // purchase.
        return state != nullptr;
    }
    if (product.Category == Cranes) {
        KVBBuilderManager* cranes = KVBBuilderManager::InstanceIfAvailable();
        if (cranes)
            cranes->AddCranes(product.CraneCount, true);
        return cranes != nullptr;
    }
    // Starter deals do not normally come here: PurchaseHandler::GetProductConsumer sends them to
    // StarterDealsManager.
    Log::Error("Missing product consumer for product category '{}'", Enum::NameOf(product.Category));
    return false;
}

} // namespace KVB
