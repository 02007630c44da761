#pragma once

#include "engine/render/Camera.h"
#include "game/world/IsometricIsland.h"

namespace TALMOEngine {

/// Makes a layer seem further away or nearer than the island. At speed 1 it stays with the island, and at 0 with the
/// camera.
class Parallax final : public Engine::Component {
public:
    /// `pivot` is the place in the view that the layer follows, as fractions of the view.
    explicit Parallax(IsometricIsland& island, Vector2 speed = {1, 1}, Vector2 pivot = {0.5f, 0.5f})
        : _island(island), _speed(speed), _pivot(pivot) {}

    /// Unless it is set, it is where the object is at its start.
    Vector3 DefaultPosition() const { return _defaultPosition.value_or(Vector3()); }
    void SetDefaultPosition(Vector3 position) { _defaultPosition = position; }

private:
    void OnStart() override { _defaultPosition = _defaultPosition.value_or(Owner().Position()); }

    void OnLateUpdate() override {
        constexpr Vector2 One(1, 1);
        const Engine::Camera& camera = _island->IslandCamera();
        const Vector2 size = _island->IslandWorldBounds().Size();
        const float halfHeight = std::min(camera.OrthographicSize(), size.y / 2);
        const Vector2 followed =
            camera.Owner().Position().XY() + Vector2(camera.Aspect(), 1) * halfHeight * (2 * _pivot - One);
        Owner().SetPosition(DefaultPosition() + (One - _speed) * (followed - size * _pivot));
    }

    Handle<IsometricIsland> _island;
    Vector2 _speed;
    Vector2 _pivot;
    std::optional<Vector3> _defaultPosition;
};

} // namespace TALMOEngine
