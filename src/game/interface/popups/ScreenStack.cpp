/*
 * Creates the object that holds the screens, with the state machine and the popup manager on it,
 * and a half-transparent black overlay that starts hidden.
 */
#include "game/interface/popups/ScreenStack.h"

#include "engine/ui/graphics/Image.h"
#include "game/interface/popups/PopupManager.h"

// The state machine is added to the screens object, so that member must stay declared first.
ScreenStack::ScreenStack(Engine::Object& canvas)
    : _screens(Engine::UI::AddRect(canvas, "Screens")), _fsm(_screens->Add<FiniteStateMachine>()) {
    Engine::Object& overlay = Engine::UI::AddRect(canvas, "PopupOverlay");
    overlay.SetActive(false);
    overlay.Add<Engine::UI::Image>(Color::Black.WithAlpha(0.5f));
    _screens->Add<PopupManager>(_fsm, overlay);
}
