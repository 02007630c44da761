/*
 * Declares the view that GiftsPopupState fills and locks, and whose clicks go back to that state.
 */
#pragma once

#include "engine/ui/controls/TextField.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/popups/PopupBaseView.h"
#include "game/interface/widgets/InteractableButton.h"

/// The friend code to share, a field for a code, and the maker's pages.
class GiftsPopupView final : public PopupBaseView {
public:
    void Build() override;
    void Open() override;
    void SetFriendCode(const std::string& friendcode);
    void SetInputEnabled(bool enabled);

    void OnRedeemClicked();
    void OnFacebookClicked();
    void OnTwitterClicked();
    void OnCloseClicked() override;
    void OnBlackOverlayClicked() override;

    // These accessors dereference handles that Build fills, so they may be used only after it.
    Engine::UI::TextField& RedeemField() const { return *_redeemField; }
    KVB::InteractableButton& RedeemButton() const { return *_redeemButton; }
    Engine::Object& CloseButton() const { return *_closeButton; }

private:
    Handle<LocalizedText> _friendCodeLabel;
    Handle<Engine::UI::TextField> _redeemField;
    Handle<KVB::InteractableButton> _redeemButton;
    Handle<Engine::Object> _closeButton;
    // False from the sending of a code until its answer; closing by the button or the backdrop is
    // ignored meanwhile.
    bool _inputEnabled = true;
};
