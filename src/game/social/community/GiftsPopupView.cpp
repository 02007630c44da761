/*
 * Lays out the gifts popup and passes its clicks on to GiftsPopupState, which does the work and
 * calls back to set the friend code and to lock the controls. While a code is checked,
 * _inputEnabled holds back each way of closing that this view handles.
 */
#include "game/social/community/GiftsPopupView.h"

#include "game/interface/kit/Kit.h"
#include "game/shell/Links.h"
#include "game/social/community/FriendCode.h"
#include "game/social/community/GiftsPopupState.h"

using namespace Kit;

void GiftsPopupView::Build() {
    using View = GiftsPopupView;
    // Only pages with an address get a button, so this row may hold two, one or none.
    Nodes links;
    if (Links::HasAddress(Links::Facebook))
        links.push_back(
            TextButton(Tone::Blue, "link_facebook", Bind(this, &View::OnFacebookClicked)).Named("Facebook"));
    if (Links::HasAddress(Links::Twitter))
        links.push_back(TextButton(Tone::Blue, "link_twitter", Bind(this, &View::OnTwitterClicked)).Named("Twitter"));
    Dialog(*this, {.width = 640, .tone = Tone::Gold}, Title("social_gifts"),
           Row(Icon("icons/gift_code", 96), Body("social_gift_body").EqualWidth()).Spacing(20),
           Inset(Line().Named("FriendCode").Verbatim().As(&_friendCodeLabel)),
           Row(TextInput("social_enter_code", 40).Named("Code").Grow().Height(64).As(&_redeemField),
               GreenButton("social_redeem", Bind(this, &View::OnRedeemClicked)).Named("Redeem").As(&_redeemButton))
               .Spacing(16),
           Row(links).Spacing(16))
        .As(&_closeButton, "Close")
        .Furnish(Owner());
    // Needs the label that the dialog has just filled in. Without a code it shows the loading or
    // the offline text, so it is not blank before the state enters.
    SetFriendCode({});
}

// Empties the field, so that a code typed earlier is not there on the next opening.
void GiftsPopupView::Open() {
    PopupBaseView::Open();
    _redeemField->SetText("");
}

void GiftsPopupView::SetFriendCode(const std::string& friendcode) {
    _friendCodeLabel->SetLocalizedString(KVB::FriendCodeText(friendcode));
}

// The field and the redeem button stay in view but take no input, while the close button is
// switched off entirely. The flag is kept for the two closing handlers below.
void GiftsPopupView::SetInputEnabled(bool enabled) {
    _inputEnabled = enabled;
    _redeemField->SetInteractable(enabled);
    _redeemButton->SetInteractable(enabled);
    _closeButton->SetActive(enabled);
}

// A click while the popup is already closing is dropped, so no request starts from it.
void GiftsPopupView::OnRedeemClicked() {
    if (auto& state = StateAs<GiftsPopupState>(); !state.Closed())
        state.RedeemCode(_redeemField->Text());
}

void GiftsPopupView::OnFacebookClicked() {
    StateAs<GiftsPopupState>().OpenFacebook();
}

void GiftsPopupView::OnTwitterClicked() {
    StateAs<GiftsPopupState>().OpenTwitter();
}

// Checks the flag as well, so a call that does not come from the hidden button is held back too.
void GiftsPopupView::OnCloseClicked() {
    if (_inputEnabled)
        PopupBaseView::OnCloseClicked();
}

void GiftsPopupView::OnBlackOverlayClicked() {
    // The backdrop stops catching taps while a code is checked.
    if (_inputEnabled)
        PopupBaseView::OnBlackOverlayClicked();
}
