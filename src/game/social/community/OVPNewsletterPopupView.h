#pragma once

#include "engine/ui/controls/TextField.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/popups/PopupBaseView.h"
#include "game/interface/widgets/InteractableButton.h"

/// Two fields and a button to sign up with.
class OVPNewsletterPopupView final : public PopupBaseView {
public:
    void Build() override;
    /// Starts with empty fields, or, while the game is offline, says so and takes nothing.
    void Open() override;
    void SetData(bool isBusy);

    void OnSubmitClicked();
    void OnCloseClicked() override;

private:
    Handle<LocalizedText> _body;
    Handle<Engine::UI::TextField> _nameField;
    Handle<Engine::UI::TextField> _emailField;
    Handle<KVB::InteractableButton> _submitButton;
};
