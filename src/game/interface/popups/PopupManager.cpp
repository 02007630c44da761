/*
 * Decides when a requested popup opens and keeps those that must wait in a queue. A request that
 * may wait is queued while a popup is the current state, and the switch back to a HUD state opens
 * the next valid one. Open switches the state machine first and fills the popup afterwards,
 * because OpenPopup needs its view to be open.
 */
#include "game/interface/popups/PopupManager.h"

#include "game/interface/popups/PopupBaseState.h"

void PopupManager::RequestPopup(std::unique_ptr<const PopupRequest> request) {
    // Validity is not asked here, since it may change before the request has its turn.
    if (IsShowingPopup() && request->Enqueue())
        _popupQueue.push_back(std::move(request));
    else if (request->IsValid())
        Open(*request);
    else
        OpenNextQueued();
}

void PopupManager::ClosePopup(const PopupRequest& request, Action callback, bool animate, bool synchronous) {
    // The popup need not be on top: a covered one is closed too, and those above it stay.
    if (auto* popup = dynamic_cast<PopupBaseState*>(_fsm->GetState(request.PopupType())))
        popup->ClosePopup(std::move(callback), animate, synchronous);
}

void PopupManager::CloseOpenPopup() {
    if (PopupBaseState* popup = CurrentPopup())
        popup->ClosePopup();
}

void PopupManager::CloseRecursive(bool animated) {
    while (PopupBaseState* popup = CurrentPopup()) {
        // A popup that is already closing ignores ClosePopup, so without this branch the loop
        // would never end.
        if (popup->Closed())
            popup->FinishClosing();
        else
            popup->ClosePopup({}, animated, true);
    }
}

void PopupManager::OnStart() {
    _fsm->StateSwitchedEvent += Bind(this, &PopupManager::OnStateSwitched);
}

void PopupManager::OnStateSwitched(State*, State* newState) {
    if (newState->IsHUDState())
        OpenNextQueued();
}

PopupBaseState* PopupManager::CurrentPopup() const {
    return dynamic_cast<PopupBaseState*>(_fsm->CurrentState());
}

void PopupManager::OpenNextQueued() {
    while (!_popupQueue.empty()) {
        // Taken out of the queue before opening, since that may request further popups and change
        // the queue. The local keeps the request alive until Open returns.
        const std::unique_ptr<const PopupRequest> request = std::move(_popupQueue.front());
        _popupQueue.pop_front();
        // Invalid requests are passed over until one is valid. The rest then wait for the next
        // return to the HUD.
        if (request->IsValid())
            return Open(*request);
    }
}

void PopupManager::Open(const PopupRequest& request) {
    auto* popup = dynamic_cast<PopupBaseState*>(_fsm->GetState(request.PopupType()));
    if (popup && popup == CurrentPopup())
        return;
    // There is one state for each popup class, so asking for a covered popup goes back to it and
    // fills it anew.
    _fsm->SwitchState(popup);
    if (!popup || popup != CurrentPopup()) {
        Log::Warning("State change unsuccessfull! PopupManager may have become corrupted");
        return;
    }
    // Ahead of filling it, which may open another popup that belongs in front of this one.
    popup->Owner().Parent()->SetAsLastSibling();
    popup->OpenPopup(request);
}
