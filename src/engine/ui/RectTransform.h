#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Anchor.h"

namespace Engine::UI {

/// Gives an object a rectangle that follows its parent's.
///
/// The anchors are two points of the parent's rectangle, as fractions of its size. The rectangle is as large as the box
/// between them plus the size delta, and its pivot, where the object stands, is the anchored position away from the
/// same fraction of that box. A new one fills its parent. The setters chain.
class RectTransform final : public Component {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    RectTransform& SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    RectTransform& SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    RectTransform& SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const { return Owner().LocalPosition().XY() - _anchorPoint; }
    RectTransform& SetAnchoredPosition(Vector2 position);

    /// A fixed size, with its own `anchor` at `offset` from the parent's.
    RectTransform& Pin(Anchor anchor, Vector2 size, Vector2 offset = {});
    /// The parent's rectangle, less some margins.
    RectTransform& Fill(const Margins& margins = {});
    /// Keeps the anchors.
    RectTransform& SetSize(Axis axis, float size);
    /// For layout groups: at `inset` from the parent's left edge, or down from its top edge.
    void Place(Axis axis, float inset, float size);

    Vector2 Size() const { return _rect.Size(); }
    /// Around the pivot.
    const Rect& LocalRect() const { return _rect; }
    Rect WorldRect() const { return Owner().LocalToWorld().MapBounds(_rect); }
    RectTransform* ParentRect() const;

private:
    void OnCreate() override { Follow(); }
    void OnParentChanged() override { Follow(); }
    /// Works out the rectangle again, and those that depend on it.
    void Follow();

    Vector2 _anchorMin{0, 0};
    Vector2 _anchorMax{1, 1};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta;
    /// In the parent's coordinates. The anchored position is kept as the object's own position, so either may be set.
    Vector2 _anchorPoint;
    Rect _rect;
};

/// A new child with a rectangle that fills `parent`.
Object& AddRect(Object& parent, std::string name);

/// The object's rectangle; it is given one if it has none.
inline RectTransform& RectOf(Object& object) {
    return object.GetOrAdd<RectTransform>();
}

} // namespace Engine::UI
