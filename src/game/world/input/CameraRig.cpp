/*
 * Turns drags, zooms, centring and gliding into camera positions and sizes that stay within the
 * island. Changes of size go through Jump, which limits the size and then the position. Drags and
 * zooms act at once, while Glide and an animated CenterOn only record what Animate carries on from
 * frame to frame.
 */
#include "game/world/input/CameraRig.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "game/world/IsometricIsland.h"
#include "packages/native_bindings/NativeBindings.h"

namespace TALMOEngine {
namespace {

constexpr float CenteringSeconds = 0.5f;
/// What is left of a glide's speed after a second, and the pixels a second at which it ends.
constexpr float GlideDamping = 0.05f;
constexpr float SlowestGlide = 10;

bool IsPhone() {
    using namespace OrvaneNativeBindings;
    return NativeBindings::Instance().DeviceFormFactor() == DeviceFormFactor::Phone;
}

// Leeway is how far the value may stray from the middle. With a middle of 0 and a leeway of 50, 80
// becomes 50. A negative leeway means that the view is larger than the bounds; the view is then
// centred, as std::clamp must not be given a lower limit above the upper one.
float Confine(float value, float middle, float leeway) {
    return leeway < 0 ? middle : std::clamp(value, middle - leeway, middle + leeway);
}

} // namespace

// The smallest half-height is 400 * 0.6 = 240 on a phone and 400 on other devices.
CameraRig::CameraRig(IsometricIsland& island)
    : _island(island),
      _minSize(MinOrthographicSize * (IsPhone() ? MinOrthographicSizeFactorPhone : MinOrthographicSizeFactorTablet)) {}

Engine::Camera& CameraRig::Camera() const {
    return _island->IslandCamera();
}

Vector2 CameraRig::Position() const {
    return Camera().Owner().Position().XY();
}

void CameraRig::SetPosition(Vector2 position) const {
    Camera().Owner().SetPosition({position, Camera().Owner().Position().z});
}

float CameraRig::MaxSize() const {
    // Half the bounds, to compare with half-heights; the width is divided by the aspect to become
    // a height. Bounds of 3000 by 1600 at an aspect of 2 give the least of 800, 750 and 1000, so
    // 750.
    const Vector2 extents = _island->IslandBounds().Size() / 2;
    return std::min({extents.y, extents.x / Camera().Aspect(), MaxOrthographicSize});
}

Vector2 CameraRig::Confined(Vector2 position) const {
    const Rect bounds = _island->IslandWorldBounds();
    const Vector2 leeway = (bounds.Size() - Camera().View().Size()) / 2;
    return {Confine(position.x, bounds.Center().x, leeway.x), Confine(position.y, bounds.Center().y, leeway.y)};
}

void CameraRig::Jump(Vector2 position, float size) {
    // The minimum is applied last and so wins on an island too small for it. The size must be set
    // before the position is confined, because Confined measures the current view.
    Camera().SetOrthographicSize(std::max(std::min(size, MaxSize()), _minSize));
    SetPosition(Confined(position));
}

void CameraRig::RestrictToBounds() {
    Jump(Position(), Camera().OrthographicSize());
}

void CameraRig::Drag(Vector2 from, Vector2 to) {
    // From minus to, because the camera moves against the finger for the world to follow it.
    Jump(Position() + Camera().ToScreen().Inverse().MapVector(from - to), Camera().OrthographicSize());
}

void CameraRig::ZoomAround(Vector2 pixel, float factor) {
    ZoomTo(pixel, Camera().OrthographicSize() / factor);
}

void CameraRig::ZoomByWheel(Vector2 pointer, float notches) {
    const float extent = _island->IslandWorldBounds().height / 2;
    // One notch on an island 2000 high, in a frame of 1/60 second, changes the half-height by 1.5
    // * 1000 / 60 = 25. Positive notches zoom in.
    const float size =
        Camera().OrthographicSize() - MouseScrollSensitivity * notches * extent * Engine::Time::UnscaledDeltaTime();
    // A pointer off the camera's picture has nothing under it to hold still.
    ZoomTo(Engine::Screen::Bounds().Contains(pointer) ? pointer : Engine::Screen::Bounds().Center(), size);
}

void CameraRig::ZoomTo(Vector2 pixel, float size) {
    const Vector2 anchor = Camera().ScreenToWorld(pixel);
    Jump(Position(), size);
    // Resizing moves another point of the world under the pixel; adding the difference brings the
    // anchor back. Confining comes last, so at the edge the bounds win over the anchor.
    SetPosition(Confined(Position() + anchor - Camera().ScreenToWorld(pixel)));
}

void CameraRig::CenterOn(Vector2 position, bool animated) {
    if (!animated)
        return SetPosition(Confined(position));
    _animation = CameraAnimation::Target;
    _animationStart = Engine::Time::UnscaledNow();
    _source = Position();
    _destination = Confined(position);
}

void CameraRig::Glide(Vector2 velocity) {
    _animation = CameraAnimation::Deceleration;
    _animationStart = Engine::Time::UnscaledNow();
    _velocity = velocity;
}

void CameraRig::Animate() {
    const auto elapsed = static_cast<float>(Engine::Time::UnscaledNow() - _animationStart);
    if (_animation == CameraAnimation::Target) {
        // Confined again on each frame, since the size may have changed since the destination was
        // set.
        SetPosition(Confined(Math::Lerp(_source, _destination, Math::SmoothStep(0, 1, elapsed / CenteringSeconds))));
        if (elapsed >= CenteringSeconds)
            CancelAnimation();
    } else if (_animation == CameraAnimation::Deceleration) {
        // Glide also restarts the clock, so elapsed covers just the time since the last call. The
        // power makes the slowing independent of the frame rate: 1000 falls to 50 after one
        // second, however many frames that took.
        Glide(_velocity * std::pow(GlideDamping, elapsed));
        const float size = Camera().OrthographicSize();
        // Steps shrink as the view narrows: at a half-height of 500 on an island 2000 high, a
        // speed of 100 over 0.02 seconds moves the camera by 1.
        Jump(Position() + _velocity * (elapsed * size / (_island->IslandWorldBounds().height / 2)), size);
        if (_velocity.Length() < SlowestGlide)
            CancelAnimation();
    }
}

} // namespace TALMOEngine
