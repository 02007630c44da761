#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {
class Collider;
class Renderer;
} // namespace Engine

/// Keeps a rectangle on the overlay canvas over its object, for that object's overlays to live in. The rectangle is
/// hidden and destroyed along with the link.
class OverlayLink final : public Engine::Component {
public:
    explicit OverlayLink(Engine::UI::RectTransform& overlays) : _overlays(overlays) {}

    Engine::UI::RectTransform& OverlayParent() const { return *_overlays; }
    Engine::Renderer* CachedRenderer();
    Engine::Collider* CachedCollider();

    /// Fits the rectangle to the object's renderer, or else to its collider. A move does so by itself.
    void UpdateOverlayPosition();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override { _hasMoved = true; }
    void OnLateUpdate() override;

    Handle<Engine::UI::RectTransform> _overlays;
    Handle<Engine::Renderer> _renderer;
    Handle<Engine::Collider> _collider;
    bool _hasMoved = false;
};
