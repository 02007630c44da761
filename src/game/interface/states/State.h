#pragma once

#include "game/interface/states/GUIView.h"

class FiniteStateMachine;

/// One screen of the game, the HUD or a popup: the logic behind a `GUIView`, which lives on another object.
///
/// Only the current state is enabled. One that is covered by another may stay in state, with its view open.
class State : public Engine::Component {
public:
    /// Ties the two together, before the machine starts.
    void SetView(GUIView& view);
    GUIView& View() const { return *_view; }
    template <std::derived_from<GUIView> T>
    T& ViewAs() const {
        return dynamic_cast<T&>(View());
    }

    bool IsInState() const { return _isInState; }
    virtual bool IsHUDState() const { return false; }

    /// Once, when the machine starts.
    virtual void Init() { View().Init(); }
    /// `oldState` is null for the first state.
    virtual void Enter(State* oldState, bool openView);
    virtual void Enter(State* oldState) { Enter(oldState, true); }
    virtual void Leave(State* newState, bool closeView);
    virtual void Leave(State* newState) { Leave(newState, true); }

protected:
    /// There from `Init` on.
    FiniteStateMachine& Fsm() const { return *_fsm; }

    /// Every frame in which the state is both current and in state.
    virtual void OnUpdateInState() {}

private:
    friend class FiniteStateMachine;

    void OnUpdate() final;

    Handle<GUIView> _view;
    Handle<FiniteStateMachine> _fsm;
    bool _isInState = false;
};
