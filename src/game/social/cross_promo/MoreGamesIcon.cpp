/*
 * Builds and fills a tappable game icon with a badge in its corner. Template makes the object and
 * binds the two images, and Init must follow to supply the ad and sprite. From then on taps and
 * visibility checks go to the ad; before Init they do nothing.
 */
#include "game/social/cross_promo/MoreGamesIcon.h"

#include "game/interface/kit/Kit.h"
#include "packages/cross_promo/CrossPromoAd.h"

using namespace Kit;

namespace {

constexpr std::string_view InstalledBadge = "glyphs/check";
constexpr std::string_view NotInstalledBadge = "glyphs/play";

} // namespace

Engine::Template MoreGamesIcon::Template() {
    return Engine::Template("MoreGamesIcon", [](Engine::Object& object) {
        MoreGamesIcon& icon = object.Add<MoreGamesIcon>();
        Tappable(Stack(Picture().Named("Icon").Size(96, 96).As(&icon._adIcon),
                       Picture().Named("Badge").Size(36, 36).As(&icon._badge).At(Anchor::LowerRight, {-6, 6})),
                 Bind(&icon, &MoreGamesIcon::OnIconClicked))
            .Size(104, 104)
            .Furnish(object);
    });
}

void MoreGamesIcon::Init(std::shared_ptr<CrossPromo::CrossPromoAd> ad, const Engine::Sprite& sprite) {
    _ad = std::move(ad);
    _adIcon->SetSprite(sprite);
    _adIcon->SetPreservesAspect(true);
    // Read once, so the tint and the badge show the state at the time of Init and do not follow a
    // later installation.
    const bool installed = _ad->IsInstalled();
    _adIcon->SetColor(installed ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White);
    _badge->SetSprite(Art(std::string(installed ? InstalledBadge : NotInstalledBadge)).sprite);
    _badge->SetColor(installed ? Colors::Ink : Color::White);
    _ad->AddView();
}

void MoreGamesIcon::AddViewWhenFullyVisible(const Rect& viewport) {
    // Both rectangles are in world space; the ad itself decides whether the view counts.
    if (_ad)
        _ad->AddViewIfFullyVisible(Transform().WorldRect(), viewport);
}

void MoreGamesIcon::OnIconClicked() {
    if (_ad)
        _ad->Click();
}

void MoreGamesIcon::OnDestroy() {
    // The image may already be gone when this component is destroyed, hence the check.
    if (_adIcon)
        _adIcon->SetSprite({});
}
