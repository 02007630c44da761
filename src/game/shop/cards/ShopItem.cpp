/*
 * Supplies the parts that the shop's cards share and the code that fills them. A derived `Build`
 * makes its face from `Showcase` and `PriceTag`, binds `_descriptionLabel` itself and passes the
 * face to `Furnish`. Only then may `Init` or `SetPaysGold` run, as both write through the handles
 * bound there.
 */
#include "game/shop/cards/ShopItem.h"

#include "game/interface/kit/Kit.h"

using namespace Kit;

void ShopItem::Init(Action onClick, LocalizedString description, LocalizedString price,
                    const Engine::Sprite& imageSprite, const Engine::Sprite& panelSprite) {
    _onClick = std::move(onClick);
    _descriptionLabel->SetLocalizedString(std::move(description));
    _priceLabel->SetLocalizedString(std::move(price));
    _panel->SetSprite(panelSprite);
    _image->SetSprite(imageSprite);
}

Node ShopItem::Showcase(float headroom) {
    return Node("Showcase")
        .Holding(Node("Panel").On({}).As(&_panel), Picture().As(&_image).Fill({6, 6, headroom, 4}))
        .Grow()
        .GrowTall();
}

Node ShopItem::PriceTag(const Node& icon) {
    return Row(icon, Outlined({}, 22).As(&_priceLabel))
        .Named("Price")
        .On(SpriteOf("button", Tone::Green))
        .As(&_priceTag)
        .Spacing(4)
        .Padding({10, 10, 2, 10})
        .Height(50)
        .Grow();
}

void ShopItem::SetPaysGold(bool paysGold) {
    _priceTag->SetSprite(SpriteOf("button", paysGold ? Tone::Gold : Tone::Green));
}

void ShopItem::Furnish(const Node& face) {
    // The whole face is wrapped as the tap target, so `PriceTag` needs no click handler of its
    // own.
    Tappable(face.As(&_windowBackground), Bind(this, &ShopItem::OnItemClicked)).Furnish(Owner());
}
