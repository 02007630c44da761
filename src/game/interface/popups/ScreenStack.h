#pragma once

#include "engine/ui/RectTransform.h"
#include "game/interface/states/FiniteStateMachine.h"

/// Puts the game's screens together on a canvas: the state machine, the popup manager, and the HUD and the popups.
///
/// Each screen is a root with its state and its view on separate children, since the view's object is inactive while
/// the screen is closed, and the state's routines must go on.
class ScreenStack {
public:
    explicit ScreenStack(Engine::Object& canvas);

    FiniteStateMachine& Fsm() const { return *_fsm; }

    /// The first screen is the one that the game starts in. `ViewType` has a `Build()` that furnishes its object.
    template <std::derived_from<State> StateType, std::derived_from<GUIView> ViewType>
    StateType& Add(std::string name) {
        Engine::Object& root = Engine::UI::AddRect(*_screens, std::move(name));
        auto& state = root.AddChild("State").Add<StateType>();
        Engine::Object& viewObject = Engine::UI::AddRect(root, "View");
        viewObject.SetActive(false);
        auto& view = viewObject.Add<ViewType>();
        state.SetView(view);
        view.Build();
        if (_fsm->States().empty())
            _fsm->SetStartState(state);
        _fsm->AddState(state);
        return state;
    }

private:
    Handle<Engine::Object> _screens;
    Handle<FiniteStateMachine> _fsm;
};
