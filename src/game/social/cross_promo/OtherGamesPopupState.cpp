/*
 * Takes the banner ads from the library, hands them to the view on each Enter and releases them on
 * destruction.
 */
#include "game/social/cross_promo/OtherGamesPopupState.h"

#include "game/social/cross_promo/KVBCrossPromo.h"
#include "game/social/cross_promo/OtherGamesPopupView.h"
#include "packages/cross_promo/CrossPromoAd.h"

bool OtherGamesPopupState::TakeBanners() {
    // A list once taken is kept, even an empty one. If the library or its banners are missing, the
    // optional stays unset and the next Enter asks again.
    if (!_bannerAds)
        if (CrossPromo::CrossPromoAPI* api = KVB::KVBCrossPromo::API())
            _bannerAds = api->GetBanners();
    return _bannerAds.has_value();
}

void OtherGamesPopupState::Init() {
    PopupBaseState::Init();
    TakeBanners();
}

void OtherGamesPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    auto& view = ViewAs<OtherGamesPopupView>();
    view.Show(TakeBanners() ? *_bannerAds : std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>>());
}

void OtherGamesPopupState::OnDestroy() {
    if (const auto ads = std::exchange(_bannerAds, std::nullopt))
        for (const auto& ad : *ads)
            ad->Release();
    PopupBaseState::OnDestroy();
}
