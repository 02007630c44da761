/*
 * Cuts the mask's hole around a target that is looked up again on each late update, so the hole
 * moves, or goes, with it.
 */
#include "game/progression/tutorial/TutorialSpotlight.h"

using Engine::UI::RectOf;

void TutorialSpotlight::Show(Target target, bool clickable) {
    _target = std::move(target);
    _isClickable = clickable;
    Follow();
}

void TutorialSpotlight::Hide() {
    _target = {};
    _mask->Hide();
}

void TutorialSpotlight::Follow() const {
    constexpr float Rim = 6;
    Engine::Object* target = _target ? _target() : nullptr;
    if (!target || !target->IsActiveInHierarchy()) {
        _mask->Hide();
        return;
    }
    const Rect hole = Owner().LocalToWorld().Inverse().MapBounds(RectOf(*target).WorldRect());
    const Vector2 middle{0.5f, 0.5f};
    // The rim is added on both sides, so a target of 100 by 40 gets a hole of 112 by 52.
    const Vector2 size = hole.Size() + Vector2{2 * Rim, 2 * Rim};
    _mask->Show({hole.Center().x, hole.Center().y, size.x, size.y}, middle, middle, _isClickable);
}
