/*
 * Works out each rectangle from its parent's and passes changes down the tree. The setters of
 * anchors, pivot and size store their input and call Follow, which recomputes the anchor point and
 * the rectangle, then visits the children and marks the layout dirty. Follow keeps the anchored
 * position when the anchor point moves, so position and shape may be set in either order.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/layout/Layout.h"

namespace Engine::UI {

RectTransform& RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Follow();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Follow();
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Follow();
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vector2 position) {
    Owner().SetLocalPosition({_anchorPoint + position, Owner().LocalPosition().z});
    return *this;
}

RectTransform& RectTransform::Pin(Anchor anchor, Vector2 size, Vector2 offset) {
    // Assigned directly, so that Follow runs once, from SetSizeDelta, with all the new values in
    // place.
    _anchorMin = _anchorMax = _pivot = PointOf(anchor);
    return SetSizeDelta(size).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::Fill(const Margins& margins) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    SetSizeDelta(-Vector2(margins.left + margins.right, margins.bottom + margins.top));
    // With margins of 10 left and 30 right and a centred pivot, the size delta is -40 and the
    // position 10 - 20 = -10, which puts the left edge 10 in.
    return SetAnchoredPosition(Vector2(margins.left, margins.bottom) + _sizeDelta * _pivot);
}

RectTransform& RectTransform::SetSize(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    // Under a parent 200 wide with anchors at 0 and 1, a size of 150 is stored as -50.
    Along(_sizeDelta, axis) = size - (parent ? Along(parent->Size() * (_anchorMax - _anchorMin), axis) : 0);
    Follow();
    return *this;
}

void RectTransform::Place(Axis axis, float inset, float size) {
    Along(_anchorMin, axis) = Along(_anchorMax, axis) = Along(PointOf(Anchor::UpperLeft), axis);
    Along(_sizeDelta, axis) = size;
    Follow();
    Vector2 position = AnchoredPosition();
    // Y grows upwards, so an inset from the top counts as negative: 40 high, 10 down and a centred
    // pivot give -10 - 20 = -30.
    Along(position, axis) = axis == Axis::X ? inset + size * _pivot.x : -inset - size * (1 - _pivot.y);
    SetAnchoredPosition(position);
}

RectTransform* RectTransform::ParentRect() const {
    return Owner().Parent() ? Owner().Parent()->Get<RectTransform>() : nullptr;
}

void RectTransform::Follow() {
    const RectTransform* parent = ParentRect();
    const Rect outer = parent ? parent->_rect : Rect();
    const Vector2 span = outer.Size() * (_anchorMax - _anchorMin);
    const Vector2 anchorPoint = outer.Min() + outer.Size() * _anchorMin + span * _pivot;
    if (anchorPoint != _anchorPoint) {
        // Read against the old anchor point and written back against the new one, so the object
        // travels with its anchors.
        const Vector2 position = AnchoredPosition();
        _anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }

    const Vector2 size = span + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children take only this rectangle from their parent, so an unchanged one ends the walk here.
    if (std::exchange(_rect, rect) == rect)
        return;
    for (Object& child : Owner().Children())
        if (auto* childRect = child.Get<RectTransform>())
            childRect->Follow();
    Layout::MarkDirty(Owner());
}

Object& AddRect(Object& parent, std::string name) {
    Object& child = parent.AddChild(std::move(name));
    child.Add<RectTransform>().Fill();
    return child;
}

} // namespace Engine::UI
