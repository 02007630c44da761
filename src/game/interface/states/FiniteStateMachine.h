#pragma once

#include "base/Event.h"
#include "game/interface/states/State.h"

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Decides which screen is current: the HUD or one of the popups. Game code asks the popup manager, which drives this.
///
/// States go by the name of their class, without its namespace, and there is one of each.
class FiniteStateMachine final : public Engine::Component {
public:
    /// The old state, which is null at first, and the new one.
    using StateSwitched = Event<State*, State*>::Handler;

    // For the scene's make-up. The states are registered and initialised, in this order, when the machine starts.
    void AddState(State& state) { _states.emplace_back(state); }
    void SetStartState(State& state) { _startState = state; }

    const std::vector<Handle<State>>& States() const { return _states; }
    /// Null before the machine has started.
    State* CurrentState() const { return _currentState.Get(); }

    /// Logs an error and gives null when there is none.
    State* GetState(const std::type_info& stateType) const;
    template <std::derived_from<State> T>
    T* GetState() const {
        return dynamic_cast<T*>(GetState(typeid(T)));
    }

    /// A switch that cannot be made is logged and changes nothing.
    void SwitchState(std::string_view newStateName);
    /// To the registered state of the same class.
    void SwitchState(const State* state);
    template <std::derived_from<State> T>
    T* SwitchState() {
        SwitchState(NameOf(typeid(T)));
        return dynamic_cast<T*>(CurrentState());
    }

    /// Raised once the new state has been entered.
    Event<State*, State*> StateSwitchedEvent;

private:
    static std::string NameOf(const std::type_info& stateType);

    void OnStart() override;
    State* Find(std::string_view name) const;

    std::vector<Handle<State>> _states;
    Handle<State> _startState;
    std::map<std::string, Handle<State>, std::less<>> _statesDict;
    Handle<State> _currentState;
};
