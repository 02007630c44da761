#pragma once

#include "base/time/DateTime.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

/// A HUD button that buys an ad effect with a video. It looks ready while a video is, and while its effect runs a ring
/// around it empties with the time that is left.
class AdEffectButton final : public Engine::Component {
public:
    /// `image` and `icon` turn grey while no video is ready. `overlay` is the ring, a radial fill; `badge` says that a
    /// video is ready.
    AdEffectButton(Handle<Engine::UI::Image> image, Handle<Engine::UI::Image> icon, Handle<Engine::UI::Image> overlay,
                   Handle<Engine::Object> badge, Handle<Engine::UI::Button> button)
        : _image(image), _icon(icon), _overlay(overlay), _badge(badge), _button(button) {}

    void Initialize(Action onPressed);
    /// Whether a video is ready. It changes nothing while the fill runs.
    void SetState(bool active);
    /// Runs on `host`, and ends by itself at `end`.
    void StartFillRoutine(DateTime start, DateTime end, Engine::Component& host);
    void StopFillRoutine(Engine::Component& host);
    void OnPressed();

    bool IsFilling() const { return _fillRoutine && !_fillRoutine.IsFinished(); }

private:
    static Routine Fill(Handle<AdEffectButton> button, DateTime start, DateTime end);

    void SetGrey(bool grey);

    Handle<Engine::UI::Image> _image;
    Handle<Engine::UI::Image> _icon;
    Handle<Engine::UI::Image> _overlay;
    Handle<Engine::Object> _badge;
    Handle<Engine::UI::Button> _button;
    Action _onPressed;
    Routine _fillRoutine;
};
