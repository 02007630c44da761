/*
 * Ties a state to its view and passes entering and leaving on to it.
 */
#include "game/interface/states/State.h"

void State::SetView(GUIView& view) {
    _view = view;
    view._state = this;
}

// Without `openView` the state is entered, but its view stays as it is.
void State::Enter(State* oldState, bool openView) {
    _isInState = true;
    if (openView)
        View().Open(oldState);
}

void State::Leave(State* newState, bool closeView) {
    _isInState = false;
    if (closeView)
        View().Close(newState);
}

void State::OnUpdate() {
    if (_isInState)
        OnUpdateInState();
}
