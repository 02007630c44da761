/*
 * Runs a page's life: Setup, then OpenContentView, then CloseContentView, with `_isOpen` refusing
 * a second Setup or close.
 */
#include "game/interface/popups/BaseContent.h"

#include "base/Log.h"
#include "engine/scene/Object.h"

void BaseContent::Setup(const ContentParams& contentParams, PopupBaseView& popupView) {
    if (std::exchange(_isOpen, true)) {
        Log::Warning("Content already open");
        return;
    }
    // Set before OnSetup, so that a page can already use PopupView there.
    _popupView = popupView;
    OnSetup(contentParams);
}

void BaseContent::OpenContentView() {
    ContentViewOpenEffect();
    OnContentOpened();
}

void BaseContent::CloseContentView() {
    if (!std::exchange(_isOpen, false)) {
        Log::Warning("Content already closed");
        return;
    }
    // Runs while the page is still shown and PopupView is still set.
    OnContentClosed();
    ContentViewCloseEffect();
    _popupView = nullptr;
}

void BaseContent::ContentViewOpenEffect() {
    Owner().SetActive(true);
}

void BaseContent::ContentViewCloseEffect() {
    Owner().SetActive(false);
}
