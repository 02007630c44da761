#pragma once

#include "game/interface/popups/PopupBaseState.h"
#include "game/online/KVBWebService.h"

/// Redeems a gift or friend code at the game server, and shows the reward or why there is none.
class GiftsPopupState final : public PopupBaseState {
public:
    using PopupBaseState::Enter;
    using PopupBaseState::Leave;
    void Init() override;
    void Enter(State* oldState) override;
    void Leave(State* newState) override;

    void RedeemCode(std::string code);
    void OpenFacebook();
    void OpenTwitter();
    bool IsRedeeming() const { return _isRedeeming; }

private:
    void OnPullRequestCompleted();
    void StopWaiting();
    void OnRedeemed(const KVBWebService::WWWResponse& response);
    void HandleReply(const std::string& reply);
    void SetInputEnabled(bool enabled);

    Handle<KVBWebService> _webService;
    bool _isWaiting = false;
    bool _isRedeeming = false;
};
