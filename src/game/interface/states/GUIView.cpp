/*
 * Opens and closes a view by switching its object on and off, with `_isOpen` kept in step.
 */
#include "game/interface/states/GUIView.h"

#include "engine/scene/Object.h"
#include "game/ads/InterstitialAdsManager.h"

void GUIView::Init() {
    Owner().SetActive(true);
    Close();
}

void GUIView::Open() {
    Owner().SetActive(true);
    _isOpen = true;
}

void GUIView::Close() {
    Owner().SetActive(false);
    _isOpen = false;
    // Comes last, so the view already counts as closed here.
    KVB::InterstitialAdsManager::TryShowInterstitial(*this);
}
