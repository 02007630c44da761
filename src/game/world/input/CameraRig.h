#pragma once

#include "base/Handle.h"
#include "base/geometry/Rect.h"

namespace Engine {
class Camera;
}

namespace TALMOEngine {

class IsometricIsland;

/// Moves an island's camera, and keeps it within the island's bounds and its limits of zoom.
class CameraRig {
public:
    /// Half-heights of the view.
    static constexpr float MaxOrthographicSize = 1000;
    static constexpr float MinOrthographicSize = 400;
    static constexpr float MinOrthographicSizeFactorPhone = 0.6f;
    static constexpr float MinOrthographicSizeFactorTablet = 1;
    static constexpr float MouseScrollSensitivity = 1.5f;

    enum class CameraAnimation { None, Target, Deceleration };

    explicit CameraRig(IsometricIsland& island);

    float MinSize() const { return _minSize; }
    /// The widest view that fits into the bounds.
    float MaxSize() const;

    void Jump(Vector2 position, float size);
    void RestrictToBounds();
    /// Takes the world along with a finger, in screen pixels.
    void Drag(Vector2 from, Vector2 to);
    /// Magnifies, keeping the world still under that pixel.
    void ZoomAround(Vector2 pixel, float factor);
    /// Towards the pointer, so that what lies under it stays there unless the bounds stop it.
    void ZoomByWheel(Vector2 pointer, float notches);

    CameraAnimation Animation() const { return _animation; }
    void CenterOn(Vector2 position, bool animated);
    /// Lets the camera coast, starting at so many pixels a second.
    void Glide(Vector2 velocity);
    void CancelAnimation() { _animation = CameraAnimation::None; }
    /// Once a frame.
    void Animate();

private:
    Engine::Camera& Camera() const;
    Vector2 Position() const;
    void SetPosition(Vector2 position) const;
    /// The nearest place from which the view stays within the bounds.
    Vector2 Confined(Vector2 position) const;
    /// To a half-height within the limits, keeping the world still under that pixel.
    void ZoomTo(Vector2 pixel, float size);

    Handle<IsometricIsland> _island;
    float _minSize;
    CameraAnimation _animation = CameraAnimation::None;
    /// In real seconds.
    double _animationStart = 0;
    Vector2 _source;
    Vector2 _destination;
    Vector2 _velocity;
};

} // namespace TALMOEngine
