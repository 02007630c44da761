#include "game/social/community/OVPNewsletterPopupView.h"

#include "game/interface/kit/Kit.h"
#include "game/social/community/OVPNewsletterPopupState.h"

using namespace Kit;

void OVPNewsletterPopupView::Build() {
    Dialog(*this, {.width = 620, .tone = Tone::Green}, Title("register_title"),
           Row(Icon("icons/newsletter", 96), Body("register_body").EqualWidth()).Spacing(20),
           TextInput("register_name", 64).Named("Name").Height(64).As(&_nameField),
           TextInput("register_emailaddress", 128).Named("Email").Height(64).As(&_emailField),
           GreenButton("register_submit", Bind(this, &OVPNewsletterPopupView::OnSubmitClicked))
               .Named("Submit")
               .As(&_submitButton))
        .Furnish(Owner());
}

void OVPNewsletterPopupView::Open() {
    PopupBaseView::Open();
    for (Engine::UI::TextField* field : {_nameField.Get(), _emailField.Get()})
        field->SetText("");
}

void OVPNewsletterPopupView::SetData(bool isBusy) {
    _submitButton->SetInteractable(!isBusy);
}

void OVPNewsletterPopupView::OnSubmitClicked() {
    if (auto& state = StateAs<OVPNewsletterPopupState>(); !state.Closed())
        state.Submit(_nameField->Text(), _emailField->Text());
}

void OVPNewsletterPopupView::OnCloseClicked() {
    auto& state = StateAs<OVPNewsletterPopupState>();
    if (state.Closed() || state.IsBusy())
        return;
    state.CloseClicked();
    PopupBaseView::OnCloseClicked();
}
