/*
 * Decides when a promotion popup may appear and owns the ad it shows. Init starts a routine that
 * calls TryShowPromoPopup once the interval is over; that method fetches an ad, checks the
 * conditions and queues the popup. OpenPopup gives the ad to the view and stores the time, which
 * starts the next interval. ClosePopup releases the ad so that the next round fetches afresh.
 */
#include "game/social/cross_promo/PromoPopupState.h"

#include "game/city/world_map/WorldMapController.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/popups/PopupManager.h"
#include "game/social/cross_promo/CrossPromoPopupRequests.h"
#include "game/social/cross_promo/KVBCrossPromo.h"
#include "game/social/cross_promo/PromoPopupView.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

void PromoPopupState::Init() {
    PopupBaseState::Init();
    _initializedTime = Platform::Get<Platform::Clocks>().UtcNow();
    // Another Init restarts the loading delay but does not add a second routine beside a running
    // one.
    if (!_promoRoutine || _promoRoutine.IsFinished())
        _promoRoutine =
            StartRoutine(KVB::KVBCrossPromo::InterstitialRoutine(Bind(this, &PromoPopupState::TryShowPromoPopup)));
}

bool PromoPopupState::HasPassedLoadedDelay() const {
    return (Platform::Get<Platform::Clocks>().UtcNow() - _initializedTime).TotalSeconds() > LoadedDelaySeconds;
}

void PromoPopupState::TryShowPromoPopup() {
    if (!_interstitialAd) {
        CrossPromo::CrossPromoAPI* api = KVB::KVBCrossPromo::API();
        _interstitialAd = api ? api->GetInterstitial() : nullptr;
    }
    // The stored time changes only when the popup opens, so the routine keeps calling while the
    // request waits. Without _promoQueued each check would queue another popup.
    if (_promoQueued || !_interstitialAd)
        return;
    const WorldMapController* worldMap = WorldMapController::InstanceIfAvailable();
    const KVBGameState* state = KVBGameState::InstanceIfAvailable();
    // Returning here keeps the ad for the next check. Level 7 is turned away and level 8 passes;
    // the delay must exceed 60 seconds.
    if (!HasPassedLoadedDelay() || !worldMap || worldMap->IsWorldMapVisible() || !state ||
        state->Level() < MinimumLevel)
        return;
    Engine::Sprite sprite;
    if (!_interstitialAd->TryLoadSprite(sprite)) {
        // A picture that cannot be shown is dropped, so that the next check picks another ad.
        ReleaseAd();
        return;
    }
    PopupManager::Instance()->RequestPopup(PromoPopupRequest(_interstitialAd, sprite));
    _promoQueued = true;
}

void PromoPopupState::OpenPopup(const PopupRequest& request) {
    // The cast throws std::bad_cast for any other kind of request.
    const auto& promo = dynamic_cast<const PromoPopupRequest&>(request);
    ViewAs<PromoPopupView>().SetOrvaneGame(promo.CrossPromoAd(), promo.Sprite());
    promo.CrossPromoAd()->AddView();
    KVB::KVBCrossPromo::DidShowInterstitial();
}

void PromoPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
    _promoQueued = false;
    // Done after the base class has been told to close, and with _promoQueued cleared a later
    // check can ask for a new ad.
    ReleaseAd();
}

void PromoPopupState::ReleaseAd() {
    // Clearing the member first makes a second call harmless, as when OnDestroy follows
    // ClosePopup.
    if (_interstitialAd)
        std::exchange(_interstitialAd, nullptr)->Release();
}

void PromoPopupState::OnDestroy() {
    // Stopped before the release, so no further check can fetch an ad for a state that is going
    // away.
    StopRoutine(_promoRoutine);
    ReleaseAd();
    PopupBaseState::OnDestroy();
}
