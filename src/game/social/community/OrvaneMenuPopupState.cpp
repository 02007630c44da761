/*
 * Shows the friend code from KVBWebService and opens the other community popups on behalf of
 * OrvaneMenuPopupView. When Enter finds no code yet, it subscribes to PullRequestCompleted, and
 * the handler fills the label once a code is there. _handlerRegistered records that subscription,
 * so that it is made once and taken off either by the handler or by Leave.
 */
#include "game/social/community/OrvaneMenuPopupState.h"

#include "game/interface/popups/PopupManager.h"
#include "game/online/KVBWebService.h"
#include "game/shell/Links.h"
#include "game/social/community/CommunityPopupRequests.h"
#include "game/social/community/KVBNewsletterRequester.h"
#include "game/social/community/OrvaneMenuPopupView.h"
#include "game/social/cross_promo/CrossPromoPopupRequests.h"

void OrvaneMenuPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    KVBWebService* service = KVBWebService::InstanceIfAvailable();
    if (!service)
        return;
    ViewAs<OrvaneMenuPopupView>().SetFriendcode(service->UserKey());
    // The flag keeps a second Enter from adding the handler again while the first subscription
    // stands.
    if (service->UserKey().empty() && !_handlerRegistered) {
        service->PullRequestCompleted += Bind(this, &OrvaneMenuPopupState::OnPullRequestCompleted);
        _handlerRegistered = true;
    }
}

void OrvaneMenuPopupState::OnPullRequestCompleted() {
    // A pull that brought no code changes nothing, and the subscription stays for the next one.
    KVBWebService* service = KVBWebService::InstanceIfAvailable();
    if (!service || service->UserKey().empty())
        return;
    ViewAs<OrvaneMenuPopupView>().SetFriendcode(service->UserKey());
    if (!_handlerRegistered)
        return Log::Error("Pull request handler called, but not registered.");
    service->PullRequestCompleted -= Bind(this, &OrvaneMenuPopupState::OnPullRequestCompleted);
    _handlerRegistered = false;
}

void OrvaneMenuPopupState::Leave(State* newState) {
    PopupBaseState::Leave(newState);
    if (KVBWebService* service = KVBWebService::InstanceIfAvailable(); service && _handlerRegistered) {
        // Bind names the same object and method as in Enter, so this takes off what was added
        // there.
        service->PullRequestCompleted -= Bind(this, &OrvaneMenuPopupState::OnPullRequestCompleted);
        _handlerRegistered = false;
    }
}

void OrvaneMenuPopupState::OpenGiftsPopup() {
    PopupManager::Instance()->RequestPopup(GiftsPopupRequest());
}

void OrvaneMenuPopupState::OpenMoreGamesPopup() {
    PopupManager::Instance()->RequestPopup(OtherGamesPopupRequest());
}

void OrvaneMenuPopupState::OpenNewsletterPopup() {
    // Asking for the popup records nothing by itself; the subscription is marked only when the
    // first callback runs.
    PopupManager::Instance()->RequestPopup(OVPNewsletterPopupRequest(
        [] {
            KVBNewsletterRequester::Instance()->MarkAsSubscribed(
                KVBNewsletterRequester::SubscriptionSource::OrvaneMenu);
        },
        {}));
}

void OrvaneMenuPopupState::ShowFAQ() {
    Links::Open(Links::Forum);
}
