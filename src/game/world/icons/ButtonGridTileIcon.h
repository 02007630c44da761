#pragma once

#include "engine/ui/controls/Button.h"
#include "game/world/icons/GridTileIcon.h"

/// An icon that can be tapped.
class ButtonGridTileIcon : public TALMOEngine::GridTileIcon {
public:
    ButtonGridTileIcon(Settings settings, Engine::UI::Button& button) : GridTileIcon(settings), _button(button) {}

    /// Each call adds one more listener.
    void Init(Action action) { _button->Clicked += std::move(action); }

private:
    Handle<Engine::UI::Button> _button;
};
