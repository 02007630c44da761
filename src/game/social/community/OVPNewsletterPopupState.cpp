/*
 * Runs the newsletter sign-up from the typed address to the thank-you popup. OpenPopup takes the
 * two callbacks from the request, Submit checks the input and sends it, and OnRegistered reads the
 * answer. A sign-up ends in FinishSignUp with the green action; the close button and the back key
 * run the red one instead. _isBusy is set while a request runs, and blocks both a second one and
 * closing.
 */
#include "game/social/community/OVPNewsletterPopupState.h"

#include "base/text/Text.h"
#include "framework/localization/Localization.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/widgets/SpinnerManager.h"
#include "game/online/GameServerLog.h"
#include "game/social/community/CommunityPopupRequests.h"
#include "game/social/community/OVPNewsletterPopupView.h"

namespace {

using Localization::Key;

void ShowError(std::string key) {
    PopupManager::Instance()->RequestPopup(
        GenericPopupRequest::GetOkPopup(Key("oops_something_went_wrong"), Key(std::move(key)), {}, {}, true, false));
}

} // namespace

void OVPNewsletterPopupState::OpenPopup(const PopupRequest& request) {
    // Throws std::bad_cast for a request of another type. The actions are copied, so they do not
    // depend on how long the request lives.
    const auto& newsletter = dynamic_cast<const OVPNewsletterPopupRequest&>(request);
    _greenAction = newsletter.GreenAction();
    _redAction = newsletter.RedAction();
}

// A close asked for during a request is dropped along with its callback, not put off until later.
void OVPNewsletterPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    if (!_isBusy)
        PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

void OVPNewsletterPopupState::Submit(const std::string& name, const std::string& emailaddress) {
    if (_isBusy)
        return;
    // The first check that fails shows its error and ends the attempt. The address needs no more
    // than an '@', so "a@b" passes.
    if (name.empty())
        return ShowError("register_enter_name");
    if (!IsValidEmail(emailaddress))
        return ShowError("register_enter_emailaddress");
    KVBWebService* service = KVBWebService::InstanceIfAvailable();
    // Where there is no server to sign up at, trying again later would not help.
    if (!service || !KVBWebService::HasServer()) {
        Log::Warning("[Newsletter] There is no game server to sign up at.");
        return ShowError("register_offline");
    }
    // Kept for the thank-you text, which is made only when the answer arrives.
    _email = emailaddress;
    SetBusy(true);
    SpinnerManager::Instance().PushSpinnerRequest(this);
    service->SendWebRequest(service->RegisterNewsLetter(emailaddress),
                            Bind(this, &OVPNewsletterPopupState::OnRegistered), 0);
}

void OVPNewsletterPopupState::OnRegistered(const KVBWebService::WWWResponse& response) {
    SpinnerManager::Instance().PopSpinnerRequest(this);
    // Ends before the outcome is handled, so that the player can submit again after an error, or
    // close.
    SetBusy(false);
    // A request that got through is not enough: the reply must be exactly "SUCCESS", and any other
    // text is logged as a refusal.
    if (!response.IsSuccess || response.Text != "SUCCESS") {
        const GameServerLog log{KVBWebService::NewsletterAction};
        if (response.IsSuccess)
            log.Error("The newsletter sign-up was refused: {}", Text::Quote(response.Text));
        else
            log.Error("The newsletter sign-up failed: {}", response.Text);
        return ShowError("OVP_ERROR");
    }
    // Given for two of the popup's callbacks, so that both lead to the end of the sign-up. This
    // popup stays open until then.
    const Action finish = Bind(this, &OVPNewsletterPopupState::FinishSignUp);
    PopupManager::Instance()->RequestPopup(GenericPopupRequest(
        Key("thank_you"), Localization::Format(Key("register_success_confirmation"), Localization::Literal(_email)),
        Key(std::string(OKKey)), {}, {}, finish, {}, finish, true, false));
}

void OVPNewsletterPopupState::FinishSignUp() {
    if (_greenAction)
        _greenAction();
    PopupBaseState::ClosePopup();
}

// Runs the red action but closes nothing; the callers, DismissPopup and the view's OnCloseClicked,
// do that right after.
void OVPNewsletterPopupState::CloseClicked() {
    if (_isBusy)
        return;
    if (_redAction)
        _redAction();
}

void OVPNewsletterPopupState::DismissPopup() {
    // Without the check for a closed popup, a second press of the back key during closing would
    // run the red action again.
    if (_isBusy || Closed())
        return;
    CloseClicked();
    PopupBaseState::DismissPopup();
}

void OVPNewsletterPopupState::SetBusy(bool busy) {
    _isBusy = busy;
    ViewAs<OVPNewsletterPopupView>().SetData(busy);
}
