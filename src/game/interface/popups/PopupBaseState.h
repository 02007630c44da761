#pragma once

#include "base/Delegate.h"
#include "game/interface/popups/PopupBaseView.h"
#include "game/interface/popups/PopupRequest.h"
#include "game/interface/states/State.h"

#include <memory>

/// The logic of a popup. Popups stack: each remembers the state that it was opened over, and goes back there on
/// closing.
class PopupBaseState : public State {
public:
    PopupBaseView& PopupView() const { return ViewAs<PopupBaseView>(); }
    /// True from the moment that a close begins until the popup is next opened. Buttons do nothing then.
    bool Closed() const { return _closed; }

    using State::Enter;
    using State::Leave;
    void Enter(State* oldState) override;
    void Leave(State* newState) override;

    /// Fills the view, which is open by now. The request is gone after the call.
    virtual void OpenPopup(const PopupRequest& /*request*/) {}

    /// `callback` runs once the state below has been entered again, and so after the next queued popup has opened.
    /// Unless `synchronous`, that is when the animation ends. A popup that is already closing ignores the call.
    void ClosePopup(Action callback = {}, bool animate = true) { ClosePopup(std::move(callback), animate, false); }
    virtual void ClosePopup(Action callback, bool animate, bool synchronous);
    /// Ends a close that is waiting for its animation, now.
    void FinishClosing();
    /// What the back key does.
    virtual void DismissPopup() { ClosePopup(); }

    /// Makes the popup go back to `newState` where it would have gone to `brokenState`.
    void FixStates(const State* brokenState, State* newState);

protected:
    void OnUpdateInState() override;
    void OnDestroy() override;

private:
    /// One close, with its callback until that has run.
    using Closing = std::shared_ptr<Action>;

    Routine WaitThenFinish(float seconds, Closing closing);
    void Finish(Closing closing);
    void Clear(State* newState);

    /// Set exactly while the popup is open.
    Handle<State> _previousState;
    /// The first state that was opened over it.
    Handle<State> _nextState;
    Closing _closing;
    bool _closed = true;
};
