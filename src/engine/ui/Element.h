#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

/// Base of the interface's components. The canvas asks the enabled ones how their object looks and what a pointer hits.
class Element : public Component {
public:
    RectTransform& Transform() const {
        if (!_transform)
            _transform = RectOf(Owner());
        return *_transform;
    }

    /// Changes how the object and its descendants are drawn.
    virtual void Prepare(Brush& /*brush*/) const {}
    virtual void Paint(DrawList& /*list*/, const Brush& /*brush*/) {}

    /// Whether a pointer there may reach the object or its descendants. The point is in the object's coordinates.
    virtual bool Admits(Vector2 /*point*/) const { return true; }
    virtual bool IsHitAt(Vector2 /*point*/) const { return false; }

private:
    mutable Handle<RectTransform> _transform;
};

/// Cuts off drawing and hits outside its rectangle.
class Clip final : public Element {
public:
    void Prepare(Brush& brush) const override {
        brush.clip =
            brush.clip.Intersection(Platform::PixelRect::Nearest(brush.toWindow.MapBounds(Transform().LocalRect())));
    }
    bool Admits(Vector2 point) const override { return Transform().LocalRect().Contains(point); }
};

/// Fades, disables or lets pointers through an object and all its descendants together.
class CanvasGroup final : public Element {
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(alpha) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

    void Prepare(Brush& brush) const override { brush.tint.a *= _alpha; }
    bool Admits(Vector2) const override { return _blocksPointers; }

private:
    float _alpha;
    bool _isInteractable = true;
    bool _blocksPointers = true;
};

} // namespace Engine::UI
