#pragma once

#include "game/shop/ShopType.h"
#include "game/shop/cards/ShopItem.h"
#include "game/shop/store/WEXAStoreProduct.h"

/// Base of the cards for the store's packs, each of which reports it whenever its pack is shown.
class PackShopItem : public ShopItem {
public:
    using ProductClick = Delegate<void(const KVB::ProductPtr&)>;

    void SetVisible(bool visible) override;

protected:
    /// The card's face: a heading over a showcase and a price.
    Kit::Node Face(const Kit::Node& heading, const Kit::Node& showcase, const Kit::Node& priceIcon);
    /// Names the card after the product, and gives what a tap on it does.
    Action Offer(const KVB::ProductPtr& product, ProductClick onClick);

private:
    KVB::ProductPtr _storeProduct;
};

/// The card of a pack of cash or gold.
class IAPShopItem final : public PackShopItem {
public:
    void Build();
    /// `index` is its place in the list, and `discount` the share that it saves on the list's cheapest pack. A pack on
    /// sale holds twice the usual amount.
    void Init(const KVB::ProductPtr& product, KVBEnums::ShopType type, int index, float discount, ProductClick onClick,
              bool isSaleItem);

private:
    Handle<Engine::Object> _saleContainer;
    Handle<LocalizedText> _preSaleAmountLabel;
    Handle<LocalizedText> _saleAmountLabel;
    Handle<LocalizedText> _saleValueLabel;
    Handle<Engine::Object> _discountContainer;
    Handle<LocalizedText> _discountLabel;
};

/// The card of some cranes.
class CraneShopItem final : public PackShopItem {
public:
    void Build();
    /// For gold.
    void Init(LocalizedString price, int craneCount, int index, Action onClick);
    /// From the store.
    void Init(const KVB::ProductPtr& product, LocalizedString price, int index, ProductClick onClick);

private:
    Handle<Engine::Object> _goldCurrencyIcon;
};
