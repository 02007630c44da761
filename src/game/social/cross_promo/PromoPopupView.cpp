/*
 * Shows one promoted game with a large picture, its name and a download button. Build binds the
 * controls, SetOrvaneGame fills them and sizes the picture, and Open notes the time. Taps on the
 * picture and on the button both end in OnPromoClicked, which uses that time to ignore early ones.
 */
#include "game/social/cross_promo/PromoPopupView.h"

#include "base/text/OutsideText.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "packages/cross_promo/CrossPromoAd.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

using namespace Kit;

namespace {

double RealNow() {
    return Platform::Get<Platform::Clocks>().RealSeconds();
}

} // namespace

Vector2 PromoPopupView::GetImageSize(const Engine::Sprite& sprite) {
    const Vector2 size = sprite.Size();
    // An empty sprite gets a zero size, which also keeps the divisions below from dividing by
    // zero.
    if (size.x <= 0 || size.y <= 0)
        return {};
    // The smallest factor keeps the proportions within both limits, and 1 prevents enlarging. A
    // picture twice the allowed width and half the allowed height gives min(0.5, 2, 1), so it is
    // halved.
    const float scale = std::min({MaxImageSize.x / size.x, MaxImageSize.y / size.y, 1.0f});
    return size * scale;
}

void PromoPopupView::Build() {
    const Node picture = Tappable(Picture().Named("Promo").As(&_image).With([this](Engine::Object& object) {
        _layoutElement = object.GetOrAdd<Engine::UI::LayoutElement>();
    }),
                                  Bind(this, &PromoPopupView::OnPromoClicked));
    Dialog(*this, {.width = 820, .tone = Tone::Blue}, Title("other_games"), picture,
           Row(Line().Named("Game").Verbatim().As(&_name).Grow(),
               GreenButton("other_games_download", Bind(this, &PromoPopupView::OnPromoClicked)).Named("Download"))
               .Spacing(16))
        .Furnish(Owner());
}

void PromoPopupView::Open() {
    PopupBaseView::Open();
    _crossPromoOpenedTime = RealNow();
}

void PromoPopupView::SetOrvaneGame(std::shared_ptr<CrossPromo::CrossPromoAd> ad, const Engine::Sprite& sprite) {
    _crossPromoAd = std::move(ad);
    _image->SetSprite(sprite);
    const Vector2 size = GetImageSize(sprite);
    // The layout is told the scaled size, so the dialog makes room for the picture as it will be
    // shown.
    _layoutElement->SetPreferred(Engine::UI::Axis::X, size.x);
    _layoutElement->SetPreferred(Engine::UI::Axis::Y, size.y);
    // Literal text, because the name is the ad's own and not a localization key.
    _name->SetLocalizedString(Localization::Literal(Text::WithoutControls(_crossPromoAd->DisplayName())));
}

// A tap counts from exactly InputEnabledDelay after opening, and only once an ad is set.
void PromoPopupView::OnPromoClicked() {
    // A tap meant for what was there before it opened does not count.
    if (!_crossPromoAd || RealNow() - _crossPromoOpenedTime < InputEnabledDelay)
        return;
    _crossPromoAd->Click();
}
