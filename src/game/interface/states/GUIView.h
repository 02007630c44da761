#pragma once

#include "engine/scene/Component.h"

class State;

/// What a screen state shows. It is open while its object is active.
class GUIView : public Engine::Component {
public:
    /// Null until a state has taken the view.
    State* OwningState() const { return _state.Get(); }
    template <class T>
    T& StateAs() const {
        return dynamic_cast<T&>(*_state);
    }
    bool IsOpen() const { return _isOpen; }

    /// Lets the view's components create themselves, then closes it: every view gets a `Close` before any `Open`.
    virtual void Init();
    virtual void Open();
    /// `oldState` is null for the first state.
    virtual void Open(State* /*oldState*/) { Open(); }
    virtual void Close();
    virtual void Close(State* /*newState*/) { Close(); }

private:
    friend class State;

    Handle<State> _state;
    bool _isOpen = false;
};
