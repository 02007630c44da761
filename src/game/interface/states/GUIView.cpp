#include "game/interface/states/GUIView.h"

#include "engine/scene/Object.h"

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
    // TODO(ads): offer this view to KVB::InterstitialAdsManager::TryShowInterstitial
}
