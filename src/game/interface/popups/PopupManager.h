#pragma once

#include "framework/services/SingletonComponent.h"
#include "game/interface/popups/PopupRequest.h"
#include "game/interface/states/FiniteStateMachine.h"

#include <deque>
#include <memory>

class PopupBaseState;

/// Opens popups for the whole game: at once, or one at a time from a queue whenever the HUD is back on top.
class PopupManager final : public TALMO::Core::SingletonComponent<PopupManager> {
public:
    explicit PopupManager(Handle<FiniteStateMachine> fsm = {}, Handle<Engine::Object> overlay = {})
        : _fsm(fsm), _overlay(overlay) {}

    /// A request is skipped if it is not valid when its turn comes, and dropped if its popup is then the current one.
    void RequestPopup(std::unique_ptr<const PopupRequest> request);
    template <std::derived_from<PopupRequest> Request>
    void RequestPopup(Request request) {
        RequestPopup(std::make_unique<const Request>(std::move(request)));
    }

    bool IsShowingPopup() const { return CurrentPopup() != nullptr; }
    /// Whether the current state is a `T`; one that is covered does not count.
    template <std::derived_from<State> T>
    bool IsPopupOpen() const {
        return dynamic_cast<T*>(_fsm->CurrentState()) != nullptr;
    }
    /// Takes the requests for the state `T` out of the queue.
    template <std::derived_from<State> T>
    void RemovePopupRequests() {
        std::erase_if(_popupQueue, [](const auto& request) { return request->PopupType() == typeid(T); });
    }

    /// Closes the popup that the request names.
    void ClosePopup(const PopupRequest& request, Action callback = {}, bool animate = true, bool synchronous = false);
    void CloseOpenPopup();
    /// Closes every popup before it returns, also those that come up from the queue.
    void CloseRecursive(bool animated);

    void ShowOverlay() { _overlay->SetActive(true); }
    void HideOverlay() { _overlay->SetActive(false); }

private:
    void OnStart() override;
    void OnStateSwitched(State* oldState, State* newState);

    PopupBaseState* CurrentPopup() const;
    void OpenNextQueued();
    void Open(const PopupRequest& request);

    Handle<FiniteStateMachine> _fsm;
    Handle<Engine::Object> _overlay;
    std::deque<std::unique_ptr<const PopupRequest>> _popupQueue;
};
