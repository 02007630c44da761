#pragma once

#include "game/interface/popups/PopupBaseState.h"
#include "game/online/KVBWebService.h"

class OVPNewsletterPopupRequest;

/// Takes a name and an e-mail address, and signs the address up for the newsletter at the game server.
class OVPNewsletterPopupState final : public PopupBaseState {
public:
    static constexpr std::string_view OKKey = "ok";

    /// Whether it could be an address at all.
    static bool IsValidEmail(std::string_view text) { return text.find('@') != std::string_view::npos; }

    void OpenPopup(const PopupRequest& request) override;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;
    using PopupBaseState::ClosePopup;
    /// The back key counts as the close button.
    void DismissPopup() override;

    void Submit(const std::string& name, const std::string& emailaddress);
    void CloseClicked();
    bool IsBusy() const { return _isBusy; }

private:
    void OnRegistered(const KVBWebService::WWWResponse& response);
    void SetBusy(bool busy);
    void FinishSignUp();

    bool _isBusy = false;
    std::string _email;
    Action _greenAction;
    Action _redAction;
};
