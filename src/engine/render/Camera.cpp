#include "engine/render/Camera.h"

#include "engine/Screen.h"

namespace Engine {

Camera* Camera::Main() {
    const auto cameras = Roster<Camera>::All();
    return cameras.empty() ? nullptr : std::ranges::max(cameras, {}, &Camera::_priority);
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Rect Camera::View() const {
    return ToScreen().Inverse().MapBounds(Screen::Bounds());
}

Affine Camera::ToScreen() const {
    const float scale = Screen::Size().y / (2 * _size);
    const Vector2 origin = Screen::Size() / 2 - Owner().Position().XY() * scale;
    // Panning by whole pixels keeps sprites from shimmering against each other, and their scaled copies reusable.
    return Affine::From({std::round(origin.x), std::round(origin.y)}, 0, {scale, scale});
}

} // namespace Engine
