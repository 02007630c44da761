/*
 * Zooms the map by moving one container and scaling another. The instant methods place both at
 * once, while the timed ones start a routine that does so a little further on each frame. Either
 * way a running transition is stopped first, so just one at a time drives the containers.
 */
#include "game/world/input/CameraTransition.h"

#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr Vector2 ZoomedIn(1'000'000, 1'000'000);

} // namespace

// The scale read now is the one that zooming out goes back to, so it must be taken before any zoom
// changes it.
void CameraTransition::OnCreate() {
    _normalPosition = _translateContainer->LocalPosition();
    _normalOrthoSize = _scaleContainer->LocalScale();
}

void CameraTransition::ZoomInOnInstant(const Engine::Object* object) {
    // Otherwise a routine still running would overwrite this jump on its next frame.
    StopTransition();
    Jump(TargetOf(object), ZoomedIn);
}

void CameraTransition::ZoomInOn(const Engine::Object& object, float durationSeconds) {
    StartTransition(TargetOf(&object), ZoomedIn, durationSeconds);
}

void CameraTransition::ZoomOutInstant() {
    StopTransition();
    Jump(_normalPosition, _normalOrthoSize);
}

void CameraTransition::ZoomOut(float durationSeconds) {
    StartTransition(_normalPosition, _normalOrthoSize, durationSeconds);
}

/// In the map's own coordinates, so that it does not depend on how far the map is zoomed at the moment.
Vector3 CameraTransition::TargetOf(const Engine::Object* object) const {
    if (!object)
        return _normalPosition;
    const auto* renderer = object->Get<Engine::SpriteRenderer>();
    const Vector2 center = renderer ? renderer->GetSprite().Bounds().Center() : Vector2();
    // Aims at the middle of the sprite and not at its pivot. An object at (300, 100) with scale 2
    // and a sprite centred on (0, 50) gives (300, 200).
    return object->LocalPosition() + center * object->LocalScale();
}

void CameraTransition::StartTransition(Vector3 target, Vector2 scale, float duration) {
    StopTransition();
    _transitionRoutine = StartRoutine(Transition(target, scale, duration));
}

/// What changes evenly is the size of the view, which is the inverse of the scale.
Routine CameraTransition::Transition(Vector3 target, Vector2 scale, float duration) {
    // Undoes the minus sign in Jump. Starting from where the containers are now lets a new
    // transition take over smoothly from an interrupted one.
    const Vector3 from = -_translateContainer->LocalPosition();
    const Vector2 fromView = Inverse(_scaleContainer->LocalScale());
    // A duration of zero skips the loop, and with it the division, and goes straight to the final
    // jump.
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::DeltaTime()) {
        const float progress = elapsed / duration;
        // Going from scale 1 to 1,000,000, the view is about half as large midway, which is a
        // scale of about 2. Blending the scales themselves would give about 500,000 there, with
        // nearly all the visible zoom over at the very start.
        Jump(Math::Lerp(from, target, progress), Inverse(Math::Lerp(fromView, Inverse(scale), progress)));
        co_yield NextFrame;
    }
    // The loop ends before progress reaches 1, so the exact end is set separately.
    Jump(target, scale);
}

void CameraTransition::Jump(Vector3 target, Vector2 scale) {
    // The map is shifted the opposite way to bring the target to the origin, around which the
    // other container scales.
    _translateContainer->SetLocalPosition(-target);
    _scaleContainer->SetLocalScale(scale);
}
