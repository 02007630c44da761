/*
 * Fetches the icon ads once in OnStart and puts a single one of them on the welcome screen. Show
 * hides the corner when there are no ads; otherwise it creates an icon and at once checks whether
 * it is wholly in sight. The ads belong to this component until OnDestroy releases them, and
 * `parts` must be filled in before OnStart.
 */
#include "game/social/cross_promo/LoadingScreenController.h"

#include "framework/localization/Localization.h"
#include "game/social/cross_promo/KVBCrossPromo.h"
#include "packages/cross_promo/CrossPromoAd.h"
#include "packages/query/Orderings.h"

namespace KVB {

void LoadingScreenController::OnStart() {
    _layoutRebuilder = std::make_unique<LayoutRebuilder>(Owner());
    CrossPromo::CrossPromoAPI* api = KVBCrossPromo::API();
    // A missing library and a missing icon list both end as an empty vector, which Show treats as
    // nothing to display.
    _ads = api ? api->GetIcons().value_or(std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>>())
               : std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>>();
    parts.MoreGamesText->SetLocalizedString(Localization::Key("ad"));
    Show();
}

void LoadingScreenController::Show() {
    if (_ads.empty())
        return Hide();
    parts.root->SetActive(true);
    ShowSingle();
    AddViewsWhenFullyVisible();
}

void LoadingScreenController::Hide() {
    parts.root->SetActive(false);
}

void LoadingScreenController::ShowSingle() {
    // The key is false for an installed ad, and false sorts before true, so flags of not
    // installed, installed, not installed put the second ad first.
    OrvaneLinq::OrderByNonAlloc(_ads,
                                [](const std::shared_ptr<CrossPromo::CrossPromoAd>& ad) { return !ad->IsInstalled(); });
    // Ads whose sprite fails to load are skipped, and the first success ends the search.
    for (const auto& ad : _ads)
        if (TryCreateMoreGameItem(ad))
            break;
}

bool LoadingScreenController::TryCreateMoreGameItem(const std::shared_ptr<CrossPromo::CrossPromoAd>& ad) {
    Engine::Sprite sprite;
    if (!ad->TryLoadSprite(sprite))
        return false;
    Engine::Object& object = MoreGamesIcon::Template().Instantiate(parts.grid.Get());
    object.SetName(ad->DisplayName());
    object.SetLocalScale({1, 1});
    object.SetActive(true);
    MoreGamesIcon& icon = object.Require<MoreGamesIcon>();
    icon.Init(ad, sprite);
    _moreGamesIconViews.emplace_back(icon);
    return true;
}

void LoadingScreenController::AddViewsWhenFullyVisible() {
    // The new icon needs its final place before its rectangle is compared with the viewport.
    _layoutRebuilder->EnsureLayout();
    const Rect viewport = parts.rootCompareRect->Transform().WorldRect();
    for (const Handle<MoreGamesIcon>& icon : _moreGamesIconViews)
        if (icon)
            icon->AddViewWhenFullyVisible(viewport);
}

void LoadingScreenController::OnDestroy() {
    // The member is emptied before the releases, so no ad can be released twice through it.
    for (const auto& ad : std::exchange(_ads, {}))
        ad->Release();
}

} // namespace KVB
