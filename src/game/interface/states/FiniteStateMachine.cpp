/*
 * Keeps the registered states in a map by class name and moves between them one at a time.
 * Starting the machine registers and initialises them, then enters the start state. From then on a
 * switch leaves and disables the old state before it enables and enters the new one.
 */
#include "game/interface/states/FiniteStateMachine.h"

#include "base/TypeName.h"
#include "framework/events/GameEvents.h"
#include "framework/events/TovikShouldCloseEvent.h"

State* FiniteStateMachine::GetState(const std::type_info& stateType) const {
    return Find(NameOf(stateType));
}

void FiniteStateMachine::SwitchState(std::string_view newStateName) {
    if (newStateName.empty()) {
        Log::Error("FiniteStateMachine.SwitchState() new state name not valid");
        return;
    }
    State* const newState = Find(newStateName);
    State* const oldState = CurrentState();
    if (!newState)
        return;
    if (newState == oldState) {
        Log::Info("FSM is already in state {} and cannot switch.", newStateName);
        return;
    }

    if (oldState) {
        oldState->Leave(newState);
        oldState->SetEnabled(false);
    }
    GameEvents::Invoke(TovikShouldCloseEvent{this});
    // Replaced before `Enter`, so code that runs from there already finds the new state current.
    _currentState = newState;
    newState->SetEnabled(true);
    newState->Enter(oldState);
    StateSwitchedEvent(oldState, newState);
}

void FiniteStateMachine::SwitchState(const State* state) {
    if (state)
        SwitchState(NameOf(typeid(*state)));
    else
        Log::Error("Cannot switch to a null state.");
}

std::string FiniteStateMachine::NameOf(const std::type_info& stateType) {
    const std::string name = TypeName(stateType);
    // Searching back from the `<` ignores colons inside template arguments: `A::B<C::D>` gives
    // `B<C::D>`. Without a `<` the search begins at the end of the name.
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

void FiniteStateMachine::OnStart() {
    for (const Handle<State>& handle : _states) {
        State& state = *handle;
        // The first state of a class wins. Another with the same name is neither tied to the
        // machine nor initialised.
        if (!_statesDict.emplace(NameOf(typeid(state)), state).second)
            continue;
        state._fsm = this;
        state.SetEnabled(false);
        state.Init();
    }
    // The start state is looked up by its class name, so it has to be among those registered
    // above.
    SwitchState(_startState.Get());
}

State* FiniteStateMachine::Find(std::string_view name) const {
    const auto found = _statesDict.find(name);
    State* state = found == _statesDict.end() ? nullptr : found->second.Get();
    if (!state)
        Log::Error("Requested state {} does not exist.", name);
    return state;
}
