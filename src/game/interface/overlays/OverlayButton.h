/*
 * Declares a button that gets its click action anew with each enabling and drives its control and
 * image through handles.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

/// One of the action buttons over a building.
class OverlayButton final : public Engine::Component {
public:
    OverlayButton(Engine::UI::Button& button, Engine::UI::Image& image, Engine::Sprite activeSprite,
                  Engine::Sprite inactiveSprite);

    void EnableButton(Action onClick);
    // Leaves the action in place, so a direct call to OnClick still runs it.
    void DisableButton() { Show(false); }
    void OnClick() { _onClick(); }

private:
    void Show(bool active);

    Handle<Engine::UI::Button> _buttonComponent;
    Handle<Engine::UI::Image> _image;
    Engine::Sprite _activeSprite;
    Engine::Sprite _inactiveSprite;
    Action _onClick;
};
