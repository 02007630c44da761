/*
 * Builds a row of the other-games list and connects it to an ad. Template creates the row with its
 * banner, name and download button; CrossPromoRecyclerLayout then calls Init to fill it and passes
 * the viewport in for view counting. Until Init has given it an ad, taps and visibility checks do
 * nothing.
 */
#include "game/social/cross_promo/OtherGameItem.h"

#include "base/text/OutsideText.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "packages/cross_promo/CrossPromoAd.h"

using namespace Kit;

Engine::Template OtherGameItem::Template() {
    return Engine::Template("OtherGameItem", [](Engine::Object& object) {
        OtherGameItem& item = object.Add<OtherGameItem>();
        const Node download = GreenButton("other_games_download", Bind(&item, &OtherGameItem::OnDownloadButtonClick))
                                  .Named("Download")
                                  .FontSize(20)
                                  .Size(150, 48);
        // Pinned rather than laid out, so that a banner of any shape keeps its place.
        Stack(
            Picture().Named("Banner").Size(200, 76).As(&item._gameImage).Pin(Anchor::MiddleLeft, {12, 0}),
            Line().Named("Name").Verbatim().FontSize(18).Width(160).As(&item._name).Pin(Anchor::UpperRight, {-12, -8}),
            download.Pin(Anchor::LowerRight, {-17, 8}))
            .On("ui/card")
            .Furnish(object);
        // OtherGameItemElement reports the same Size to the list, so the row matches the room kept
        // for it. Of the 400 units of width, the banner takes 200, the name 160 and the side
        // margins 24, which leaves 16 between them.
        item.SetWidth(Size.x);
        item.SetHeight(Size.y);
    });
}

// A further call replaces ad, banner and name together, so a reused row keeps nothing of its
// former game.
void OtherGameItem::Init(std::shared_ptr<CrossPromo::CrossPromoAd> ad, const Engine::Sprite& sprite) {
    _ad = std::move(ad);
    _gameImage->SetSprite(sprite);
    _gameImage->SetPreservesAspect(true);
    // The name comes from the ad, so control characters are removed and it is shown as literal
    // text, not as a localization key.
    _name->SetLocalizedString(Localization::Literal(Text::WithoutControls(_ad->DisplayName())));
}

void OtherGameItem::OnDownloadButtonClick() {
    if (_ad)
        _ad->Click();
}

void OtherGameItem::AddViewWhenFullyVisible(const Rect& viewport) {
    if (_ad)
        _ad->AddViewIfFullyVisible(Transform().WorldRect(), viewport);
}
