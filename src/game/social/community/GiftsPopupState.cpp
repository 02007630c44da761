/*
 * Shows the player's friend code and redeems the codes that are typed in. Enter shows the code at
 * once or, if the service has none yet, forces a pull request and listens until one brings it.
 * RedeemCode sends one code at a time, OnRedeemed ends the wait, and HandleReply tells a refusal
 * from a reward. _isRedeeming spans the whole request, even if the popup is left meanwhile, so
 * Enter relies on it to set the controls.
 */
#include "game/social/community/GiftsPopupState.h"

#include "base/text/Text.h"
#include "framework/localization/Localization.h"
#include "game/analytics/Analytics.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/widgets/SpinnerManager.h"
#include "game/online/GameServerLog.h"
#include "game/progression/rewards/ReceiveRewardPopupRequest.h"
#include "game/shell/Links.h"
#include "game/social/community/GiftsPopupView.h"

namespace {

/// The server's refusals, and the texts that say them.
constexpr std::pair<std::string_view, std::string_view> Refusals[]{
    {"FRIENDCODE_ALREADY_USED", "social_code_already_used_friendcode"},
    {"FRIENDCODE_LIMIT_REACHED", "social_code_maximum_reached"},
    {"GIFTCODE_ALREADY_USED", "social_code_already_used_giftcode"},
    {"GIFTCODE_EXPIRED", "social_code_expired"},
    {"UNKNOWN_CODE", "social_code_unknown"}};

void ShowError(std::string_view key) {
    PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetOkPopup(
        Localization::Key("error"), Localization::Key(std::string(key)), {}, {}, true, false));
}

} // namespace

void GiftsPopupState::Init() {
    PopupBaseState::Init();
    // May be null, so the methods that use the service check it first.
    _webService = KVBWebService::InstanceIfAvailable();
}

void GiftsPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    auto& view = ViewAs<GiftsPopupView>();
    // A popup that closed on a reward comes back ready for the next code.
    view.SetInputEnabled(!_isRedeeming);
    if (_webService && !_webService->UserKey().empty())
        return view.SetFriendCode(_webService->UserKey());
    view.SetFriendCode({});
    // The handler is added before the pull is forced, so that a completion during that call is not
    // missed. _isWaiting keeps a second Enter from adding it twice.
    if (_webService && !_isWaiting) {
        _webService->PullRequestCompleted += Bind(this, &GiftsPopupState::OnPullRequestCompleted);
        _isWaiting = true;
        _webService->ForcePullRequest();
    }
}

void GiftsPopupState::OnPullRequestCompleted() {
    // A pull that brought no code leaves the handler in place, and a later one may still bring it.
    if (!_webService || _webService->UserKey().empty())
        return;
    ViewAs<GiftsPopupView>().SetFriendCode(_webService->UserKey());
    StopWaiting();
}

// Runs both when the code has come and on Leave; the flag makes the second call do nothing.
void GiftsPopupState::StopWaiting() {
    if (_isWaiting && _webService)
        _webService->PullRequestCompleted -= Bind(this, &GiftsPopupState::OnPullRequestCompleted);
    _isWaiting = false;
}

void GiftsPopupState::Leave(State* newState) {
    PopupBaseState::Leave(newState);
    StopWaiting();
}

void GiftsPopupState::RedeemCode(std::string code) {
    if (!_webService)
        return Log::Warning("Cannot redeem code: null web service");
    // Trimmed before the check, so that a field of blanks counts as empty and sends nothing.
    code = std::string(Text::Trim(code));
    if (code.empty() || _isRedeeming)
        return;
    // Where there is no server to ask, that is no fault of the game's, and trying again later would not help.
    if (!KVBWebService::HasServer()) {
        Log::Warning("Cannot redeem code: there is no game server");
        return ShowError("social_code_offline");
    }
    SetInputEnabled(false);
    // Set before sending, as OnRedeemed clears it: the other way round, an answer given during the
    // call would leave it set for good.
    _isRedeeming = true;
    SpinnerManager::Instance().PushSpinnerRequest(this);
    _webService->SendWebRequest(_webService->RedeemCode(std::move(code)), Bind(this, &GiftsPopupState::OnRedeemed), 0);
}

void GiftsPopupState::OnRedeemed(const KVBWebService::WWWResponse& response) {
    _isRedeeming = false;
    if (response.IsSuccess) {
        HandleReply(response.Text);
    } else {
        GameServerLog{KVBWebService::RedeemCodeAction}.Error("Redeem code error: {}", response.Text);
        ShowError("social_code_error");
    }
    // The popup may have been left or closed during the request. Its controls are then left alone,
    // and the next Enter enables them.
    if (IsInState() && !Closed())
        SetInputEnabled(true);
    SpinnerManager::Instance().PopSpinnerRequest(this);
}

// Refusals are compared whole and before the reply is parsed as a reward. For example,
// "GIFTCODE_EXPIRED" shows the text of "social_code_expired" and goes no further.
void GiftsPopupState::HandleReply(const std::string& reply) {
    for (const auto& [refusal, key] : Refusals)
        if (reply == refusal)
            return ShowError(key);
    int cranes = 0;
    const TALMOEngine::Currencies reward = KVBWebService::ParseCurrencies(reply, cranes);
    if (reward.IsEmpty())
        return GameServerLog{KVBWebService::RedeemCodeAction}.Error("Result did not have currencies: {}",
                                                                    Text::Quote(reply));
    KVB::Analytics::LogEvent("giftcode_redeemed");
    // The reward is captured by value, because the callback may run after this method has
    // returned.
    const auto grant = [reward] { PopupManager::Instance()->RequestPopup(ReceiveRewardPopupRequest(reward)); };
    // Once the popup is closing, whatever closed it, a close asked for now would be ignored with its callback.
    if (IsInState() && !Closed())
        ClosePopup(grant);
    else
        grant();
}

void GiftsPopupState::SetInputEnabled(bool enabled) {
    ViewAs<GiftsPopupView>().SetInputEnabled(enabled);
}

void GiftsPopupState::OpenFacebook() {
    Links::Open(Links::Facebook);
}

void GiftsPopupState::OpenTwitter() {
    Links::Open(Links::Twitter);
}
