/*
 * Animates the face of a button between rest and pressed, and plays a sound on a click. Each
 * change of the pressed state replaces the running animation with a new one, which starts from the
 * squash reached so far.
 */
#include "game/interface/kit/ButtonFeedback.h"

#include "engine/Time.h"
#include "framework/tweening/Curves.h"
#include "game/shell/audio/KVBAudioManager.h"

namespace Kit {
namespace {

constexpr Vector2 PressedScale{0.96f, 0.88f};
constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.2f;

} // namespace

void ButtonFeedback::OnCreate() {
    _button->PressedChanged += Bind(this, &ButtonFeedback::OnPressedChanged);
    _button->Clicked += Bind(this, &ButtonFeedback::OnClicked);
}

void ButtonFeedback::OnPressedChanged() {
    StopAllRoutines();
    // A disabled component cannot animate, and OnDisable has already put the face back to rest.
    if (IsActiveAndEnabled())
        StartRoutine(Follow());
}

void ButtonFeedback::OnClicked() const {
    if (KVBAudioManager* audio = KVBAudioManager::InstanceIfAvailable(); audio && _sound)
        audio->PlayClip(*_sound);
}

Routine ButtonFeedback::Follow() {
    const bool isPressed = _button->IsPressed();
    const Engine::AnimationCurve curve = isPressed ? Tweening::Curves::EaseOut() : Tweening::Curves::Spring();
    // Starting from the current squash keeps a quick tap from making the face jump when it is let
    // go halfway.
    const float from = _squash;
    for (float progress = 0; progress < 1;) {
        // Unscaled time keeps buttons lively while the game's time is paused or sped up.
        progress += Engine::Time::UnscaledDeltaTime() / (isPressed ? PressSeconds : ReleaseSeconds);
        Show(Math::LerpUnclamped(from, isPressed ? 1.0f : 0.0f, curve.Evaluate(progress)));
        co_yield NextFrame;
    }
}

void ButtonFeedback::Show(float squash) {
    _squash = squash;
    // The spring may swing past rest, which a clamped blend would cut off. A squash of -0.1 makes
    // the face slightly larger, at 1.004 by 1.012.
    if (_face)
        _face->SetLocalScale(Math::LerpUnclamped(Vector2(1, 1), PressedScale, squash));
}

} // namespace Kit
