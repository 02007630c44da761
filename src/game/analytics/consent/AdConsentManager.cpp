/*
 * Passes every question about ad consent to one shared requester. The calls that may show a form
 * have their callback wrapped first, so that ConsentChangedEvent is raised once the caller has
 * been told. The routine makes the same request and looks once a frame whether the reply has come.
 */
#include "game/analytics/consent/AdConsentManager.h"

#include "base/Immortal.h"
#include "framework/localization/Localization.h"
#include "game/analytics/consent/AdConsentRequesters.h"
#include "game/analytics/consent/Reply.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"

namespace KVB::AdConsentManager {
namespace {

// The one place that names a concrete requester; another IAdConsentRequester would be put in here.
IAdConsentRequester& Requester() {
    static Immortal<AdMobAdConsentRequester> requester;
    return *requester;
}

ConsentCallback ThenAnnounce(ConsentCallback callback) {
    return [callback = std::move(callback)](bool success) {
        callback(success);
        // HasConsent is read only now, so listeners get the state after the form and not the
        // success flag.
        ConsentChangedEvent()(HasConsent());
    };
}

} // namespace

Event<bool>& ConsentChangedEvent() {
    static Immortal<Event<bool>> event;
    return *event;
}

bool HasConsent() {
    return Requester().HasConsent();
}

bool CanManageConsent() {
    return Requester().CanManageConsent();
}

void UpdateConsentInformation() {
    Requester().UpdateConsentInformation();
}

void RequestConsent(ConsentCallback callback) {
    Requester().RequestConsent(ThenAnnounce(std::move(callback)));
}

// The success flag does not reach whoever waits; HasConsent tells the outcome.
Routine RequestConsentRoutine() {
    Reply reply;
    RequestConsent(reply.Callback());
    while (!reply.HasCome())
        co_yield NextFrame;
}

void ManageConsent(ConsentCallback callback) {
    // Without a form to show, the callback gets false at once and no change is announced.
    if (CanManageConsent())
        Requester().ManageConsent(ThenAnnounce(std::move(callback)));
    else
        callback(false);
}

void ManageConsent(PopupManager& /*popups*/) {
    ManageConsent([](bool success) {
        if (!success)
            PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetOkPopup(
                Localization::Key("error"), Localization::Key("social_code_error"), {}, {}, false, true));
    });
}

} // namespace KVB::AdConsentManager
