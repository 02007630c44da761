#include "game/social/cross_promo/OtherGameItem.h"

#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "packages/cross_promo/CrossPromoAd.h"

using namespace Kit;

Engine::Template OtherGameItem::Template() {
    return Engine::Template("OtherGameItem", [](Engine::Object& object) {
        OtherGameItem& item = object.Add<OtherGameItem>();
        Card(Tone::Cream, Row(Picture().Named("Banner").Size(220, 84).As(&item._gameImage),
                              Line().Named("Name").Grow().As(&item._name),
                              GreenButton("other_games_download", Bind(&item, &OtherGameItem::OnDownloadButtonClick))
                                  .Named("Download"))
                              .Spacing(10)
                              .Padding(8, 8))
            .Furnish(object);
        item.SetWidth(Size.x);
        item.SetHeight(Size.y);
    });
}

void OtherGameItem::Init(std::shared_ptr<CrossPromo::CrossPromoAd> ad, const Engine::Sprite& sprite) {
    _ad = std::move(ad);
    _gameImage->SetSprite(sprite);
    _gameImage->SetPreservesAspect(true);
    _name->SetLocalizedString(Localization::Literal(_ad->DisplayName()));
}

void OtherGameItem::OnDownloadButtonClick() {
    if (_ad)
        _ad->Click();
}

void OtherGameItem::AddViewWhenFullyVisible(const Rect& viewport) {
    if (_ad)
        _ad->AddViewIfFullyVisible(Transform().WorldRect(), viewport);
}
