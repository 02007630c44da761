/*
 * Runs a popup from opening to closing as one link in a stack of states. Enter and Leave use the
 * remembered previous state to tell opening from uncovering, and closing from being covered.
 * ClosePopup starts a close, and Finish ends it, at once or after the animation. Finish either
 * switches back to the state below or, if the popup is covered, takes it out of the stack. Clear
 * is the common end of both ways and makes the popup ready to be opened again.
 */
#include "game/interface/popups/PopupBaseState.h"

#include "engine/input/Input.h"
#include "engine/routines/Waits.h"
#include "game/analytics/Analytics.h"
#include "game/interface/states/FiniteStateMachine.h"
#include "game/shell/audio/KVBAudioManager.h"

void PopupBaseState::Enter(State* oldState) {
    // Coming back from a popup that covered this one.
    if (_previousState) {
        PopupView().SetCovered(false);
        return;
    }
    _closed = false;
    _previousState = oldState;
    ++PopupBaseView::_popupCount;
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::PopupOpen);
    PopupView().AnimateIn();
    Enter(oldState, true);
}

void PopupBaseState::Leave(State* newState) {
    if (!_nextState)
        _nextState = newState;
    // Going back to the state below means closing. A switch to another state puts that state on
    // top and leaves this popup open.
    if (_previousState == newState)
        Clear(newState);
    else if (_previousState)
        PopupView().SetCovered(true);
}

void PopupBaseState::ClosePopup(Action callback, bool animate, bool synchronous) {
    if (std::exchange(_closed, true))
        return;
    // Each close has its own shared pointer, so a routine still waiting on an earlier close can't
    // end a later one.
    const Closing closing = _closing = std::make_shared<Action>(std::move(callback));
    if (animate) {
        PopupView().AnimateOut();
        KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::PopupClose, true);
    } else {
        View().Close();
    }

    // Without an animation time there is nothing to wait for. A synchronous close starts the
    // animation but doesn't wait for it either.
    if (const float wait = animate && !synchronous ? PopupView().TweenTime() : 0; wait > 0)
        StartRoutine(WaitThenFinish(wait, closing));
    else
        Finish(closing);
}

void PopupBaseState::FinishClosing() {
    if (_closing)
        Finish(_closing);
}

void PopupBaseState::FixStates(const State* brokenState, State* newState) {
    for (Handle<State>* link : {&_previousState, &_nextState})
        if (*link == brokenState)
            *link = newState;
}

void PopupBaseState::OnUpdateInState() {
    if (Engine::Input::ConsumeBack())
        DismissPopup();
}

void PopupBaseState::OnDestroy() {
    // The count is static and outlives the popup, so one that is destroyed while in its state must
    // take itself off.
    if (IsInState())
        --PopupBaseView::_popupCount;
}

Routine PopupBaseState::WaitThenFinish(float seconds, Closing closing) {
    co_yield Seconds(seconds);
    Finish(closing);
}

void PopupBaseState::Finish(Closing closing) {
    // Emptied before anything else runs, so the callback runs once even if FinishClosing gets
    // ahead of the waiting routine. The parameter is a copy, which keeps the close alive when
    // Clear resets the member.
    const Action callback = std::exchange(*closing, {});
    // The popup may have been cleared in the meantime, and even opened anew.
    if (closing == _closing) {
        // Switching back leads to Clear through Leave. A covered popup is not current, and a
        // switch would take away the one on top. If B closes between A and C, Clear makes C go
        // back to A.
        if (Fsm().CurrentState() == this)
            Fsm().SwitchState(_previousState.Get());
        else
            Clear(_previousState.Get());
    }
    callback();
}

void PopupBaseState::Clear(State* newState) {
    // Null makes the next Enter a real opening instead of a return from a covering popup.
    _previousState = nullptr;
    _nextState = nullptr;
    _closing = nullptr;
    _closed = true;
    PopupView().SetCovered(false);
    // No popup may come back to this one, which would open it again.
    for (const Handle<State>& state : Fsm().States())
        if (const auto popup = state.As<PopupBaseState>())
            popup->FixStates(this, newState);

    // Must come before the check below, which reports that no screen is left only when the last
    // popup has gone.
    --PopupBaseView::_popupCount;
    Leave(newState, true);
    if (PopupBaseView::PopupCount() == 0)
        KVB::Analytics::ScreenView(KVB::Analytics::ScreenNone);
}
