#pragma once

#include "game/economy/currencies/Currencies.h"
#include "game/shop/store/StoreProduct.h"

namespace KVBEnums {

enum class StoreProductCategory { Unknown = 0, Shop = 1, ShopSale = 2, Cranes = 4, StarterDeal = 5 };
enum class StarterDealType { CashPackDeal, GoldPackDeal };

} // namespace KVBEnums

namespace KVB {

/// A product with what its custom properties say that it holds.
class WEXAStoreProduct final : public StoreProduct {
public:
    explicit WEXAStoreProduct(const Save::Dictionary& properties) : StoreProduct(properties) { Init(); }
    explicit WEXAStoreProduct(const StoreProduct& other) : WEXAStoreProduct(*other.Serialize()) {}

    void Update(const Save::Dictionary& properties) override;

    using StoreProduct::CompareTo;
    /// Of two at one price, that without gold comes first.
    std::weak_ordering CompareTo(const WEXAStoreProduct& other) const;

    bool IsSale() const { return Category == KVBEnums::StoreProductCategory::ShopSale; }
    /// Nothing for any other product, and, with an error in the log, for a deal of an unknown name.
    std::optional<KVBEnums::StarterDealType> ProductStarterDealType() const;
    bool IsStarterDealOfType(KVBEnums::StarterDealType type) const { return ProductStarterDealType() == type; }

    TALMOEngine::Currencies Currencies;
    KVBEnums::StoreProductCategory Category = KVBEnums::StoreProductCategory::Unknown;
    std::string GameProductName;
    int CraneCount = 0;
    int LevelCount = 0;

private:
    void Init();
};

/// A product of the catalogue, which goes on updating it.
using ProductPtr = std::shared_ptr<const WEXAStoreProduct>;

} // namespace KVB
