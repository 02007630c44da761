#pragma once

#include "base/Color.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace Engine {

/// An orthographic view of the world, centred on its object and filling the screen.
class Camera final : public Component {
public:
    explicit Camera(float orthographicSize = 360, Color background = Color::Black, int priority = 0)
        : _size(orthographicSize), _background(background), _priority(priority) {}

    /// The one that is shown: of the enabled cameras, that with the highest priority.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Width over height.
    float Aspect() const;
    /// The part of the world that is seen.
    Rect View() const;
    Affine ToScreen() const;
    Vector2 WorldToScreen(Vector2 point) const { return ToScreen().MapPoint(point); }
    Vector2 ScreenToWorld(Vector2 point) const { return ToScreen().Inverse().MapPoint(point); }

private:
    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }

    float _size;
    Color _background;
    int _priority;
    Roster<Camera>::Seat _seat;
};

} // namespace Engine
