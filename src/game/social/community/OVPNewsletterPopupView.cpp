/*
 * Lays out the sign-up form and hands its input to OVPNewsletterPopupState. Each opening sets the
 * form up for whether there is a server; after that the state only locks and unlocks the submit
 * button through SetData.
 */
#include "game/social/community/OVPNewsletterPopupView.h"

#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "game/online/KVBWebService.h"
#include "game/social/community/OVPNewsletterPopupState.h"

using namespace Kit;

void OVPNewsletterPopupView::Build() {
    Dialog(*this, {.width = 620, .tone = Tone::Green}, Title("register_title"),
           Row(Icon("icons/newsletter", 96), Body("register_body").As(&_body).EqualWidth()).Spacing(20),
           TextInput("register_name", 64).Named("Name").Height(64).As(&_nameField),
           TextInput("register_emailaddress", 128).Named("Email").Height(64).As(&_emailField),
           GreenButton("register_submit", Bind(this, &OVPNewsletterPopupView::OnSubmitClicked))
               .Named("Submit")
               .As(&_submitButton))
        .Furnish(Owner());
}

void OVPNewsletterPopupView::Open() {
    PopupBaseView::Open();
    // Without a server nothing typed here could be sent, so it says so before anything is typed, as the friend code and
    // the gift codes do, and asks for nothing.
    const bool online = KVBWebService::HasServer();
    _body->SetLocalizedString(Localization::Key(online ? "register_body" : "register_offline"));
    // Set on each opening, both ways, so fields hidden by an offline opening return once there is
    // a server, and nothing typed earlier remains.
    for (Engine::UI::TextField* field : {_nameField.Get(), _emailField.Get()}) {
        field->SetText("");
        field->Owner().SetActive(online);
    }
    _submitButton->Owner().SetActive(online);
}

// The fields stay editable during a request, which does not change it: the state has already
// passed on the address.
void OVPNewsletterPopupView::SetData(bool isBusy) {
    _submitButton->SetInteractable(!isBusy);
}

// Passes the texts on as typed; the checks on them are made in Submit.
void OVPNewsletterPopupView::OnSubmitClicked() {
    if (auto& state = StateAs<OVPNewsletterPopupState>(); !state.Closed())
        state.Submit(_nameField->Text(), _emailField->Text());
}

void OVPNewsletterPopupView::OnCloseClicked() {
    auto& state = StateAs<OVPNewsletterPopupState>();
    // Checked before the state is told, because CloseClicked does not look whether the popup is
    // closed, and a second click would run the red action twice.
    if (state.Closed() || state.IsBusy())
        return;
    state.CloseClicked();
    PopupBaseView::OnCloseClicked();
}
