/*
 * Builds and fills the cards for packs of currency and of cranes. Each `Build` lays out a face and
 * binds the labels, and `Init` then writes through them, so the order is fixed. A card tied to a
 * store product goes through `Offer`, which keeps the product for the view report in `SetVisible`
 * and wraps the click so that it carries the product. Cranes sold for gold skip `Offer` and take a
 * plain action.
 */
#include "game/shop/cards/PackShopItems.h"

#include "framework/localization/Localization.h"
#include "game/analytics/Analytics.h"
#include "game/interface/kit/Kit.h"
#include "game/shell/assets/CurrencyPackSpriteAssetCollection.h"

using namespace Kit;
using Localization::Integer;
using Localization::Literal;
using TALMOEngine::Currencies;

namespace {

// The face's side paddings of 9 and 9 leave 162 of the 180 units, which is the width that
// `IAPShopItem::Build` gives the sale; changing one means changing the other.
constexpr Vector2 CardSize{180, 310};
constexpr float HeadingHeight = 56;
// What a sale pack holds, as a percentage of the usual amount. It feeds both the badge and the
// crossed-out amount, so the two agree.
constexpr int SaleValuePercent = 200;

Engine::Sprite PackSprite(const std::string& key) {
    return CurrencyPackSpriteAssetCollection::Instance()->GetAsset(key);
}

/// Crosses out the text that it is put in.
Node Strike() {
    return Node("Strike").Add<Engine::UI::Image>(Colors::Bad).Fill({-3, -3, 10.5f, 9.5f});
}

} // namespace

void PackShopItem::SetVisible(bool visible) {
    ShopItem::SetVisible(visible);
    // Reports at each call with true, even if the card was visible already. Without a product
    // there is nothing to report, so `Offer` has to come before the card is shown.
    if (visible && _storeProduct)
        KVB::Analytics::IAPViewed(_storeProduct->Identifier);
}

Node PackShopItem::Face(const Node& heading, const Node& showcase, const Node& priceIcon) {
    return Card(Tone::Cream, heading.Height(HeadingHeight).Grow(), showcase, PriceTag(priceIcon))
        .Padding({9, 9, 6, 11})
        .Size(CardSize.x, CardSize.y);
}

Action PackShopItem::Offer(const KVB::ProductPtr& product, ProductClick onClick) {
    _storeProduct = product;
    Owner().SetName(product->Identifier);
    // The action captures its own copies of the pointer and the delegate, so it does not depend on
    // the member or on the arguments outliving this call.
    return [product, onClick] { onClick(product); };
}

void IAPShopItem::Build() {
    const Node value = SaleBadge({}, 70).As(&_saleValueLabel).With(Motions::Pulse);
    const Node sale =
        Column(Line().FontSize(18).Tint(Colors::FaintInk).As(&_preSaleAmountLabel).Holding(Strike()),
               Line().FontSize(26).Tint(Colors::Good).As(&_saleAmountLabel), value.At(Anchor::LowerLeft, {28, -36}))
            .Named("Sale")
            .Spacing(-3);
    // One badge fills both handles: the object, to show or hide it, and its label, to set the
    // text.
    const Node discount =
        Badge(Tone::Gold).As(&_discountContainer).As(&_discountLabel).Pin(Anchor::LowerRight, {-4, 4});
    // The sale lies over the heading, and last, so that its star is drawn over the showcase.
    Furnish(
        Face(Stack(Heading().As(&_descriptionLabel)), Showcase(4).Holding(discount), Gap(0).Hidden())
            .Holding(sale.As(&_saleContainer).Size(CardSize.x - 18, HeadingHeight).Pin(Anchor::UpperCenter, {0, -6})));
}

void IAPShopItem::Init(const KVB::ProductPtr& product, KVBEnums::ShopType type, int index, float discount,
                       ProductClick onClick, bool isSaleItem) {
    // A pack with cash is counted by its cash, and any other by its gold.
    const Currencies& goods = product->Currencies;
    const Decimal amount =
        goods.GetValue(goods.ContainsApproximate(Currencies::Cash) ? Currencies::Cash : Currencies::Gold);
    const std::string kind = ListsGold(type) ? "gold" : "cash";
    // `Offer` runs while the arguments are made up, so the product is stored and the card named
    // before the base fills its labels. Pictures are numbered from 1: index 0 of a cash list takes
    // "cash1" on "panel_cash".
    ShopItem::Init(Offer(product, std::move(onClick)), Integer(amount), Literal(product->FormattedPrice),
                   PackSprite(fmt::format("{}{}", kind, index + 1)), PackSprite("panel_" + kind));

    // The product's amount is already the raised one, so the usual amount is worked back from it:
    // 5000 * 100 / 200 gives 2500 to cross out beside 5000.
    _preSaleAmountLabel->SetLocalizedString(Integer(amount * 100 / SaleValuePercent));
    _saleAmountLabel->SetLocalizedString(Integer(amount));
    _saleValueLabel->SetLocalizedString(Localization::Percentage(SaleValuePercent));
    // The sale lies over the heading, so exactly one of the two is shown.
    _saleContainer->SetActive(isSaleItem);
    _descriptionLabel->Owner().SetActive(!isSaleItem);

    // A pack that is dearer by the unit has no saving to show.
    _discountContainer->SetActive(discount > 0);
    _discountLabel->SetLocalizedString(Localization::Concat(Literal("-"), Localization::Percentage(discount, 0)));
}

void CraneShopItem::Build() {
    Furnish(Face(Stack(Heading().As(&_descriptionLabel)), Showcase(4),
                 Icon("icons/gold_small", 30).As(&_goldCurrencyIcon)));
}

// Writes the count into the description and sets the card up for gold, with the icon beside the
// price.
void CraneShopItem::Init(LocalizedString price, int craneCount, int index, Action onClick) {
    // Languages count in more forms than one and many, so the count picks its own.
    const auto title = Localization::PluralKey("iap.title.cranes", craneCount);
    ShopItem::Init(std::move(onClick), Localization::Format(title, Integer(craneCount)), std::move(price),
                   PackSprite(fmt::format("cranes{}", index + 1)), PackSprite("panel_cranes"));
    _goldCurrencyIcon->SetActive(true);
    SetPaysGold(true);
}

void CraneShopItem::Init(const KVB::ProductPtr& product, LocalizedString price, int index, ProductClick onClick) {
    // The overload for gold does the shared work and leaves the gold icon and gold button on, so
    // the two lines below must follow it to turn them off.
    Init(std::move(price), product->CraneCount, index, Offer(product, std::move(onClick)));
    _goldCurrencyIcon->SetActive(false);
    SetPaysGold(false);
}
