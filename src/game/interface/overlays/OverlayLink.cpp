/*
 * Keeps an object's overlays sized and centred to the bounds of its renderer or, without one, its
 * collider. The overlays are shown, hidden and destroyed along with this component, and follow a
 * move in the late update.
 */
#include "game/interface/overlays/OverlayLink.h"

#include "base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Collider.h"

Engine::Renderer* OverlayLink::CachedRenderer() {
    // An empty handle is looked up again on each call, so a renderer added later is still found.
    if (!_renderer)
        _renderer = Owner().Get<Engine::Renderer>();
    return _renderer.Get();
}

Engine::Collider* OverlayLink::CachedCollider() {
    if (!_collider)
        _collider = Owner().Get<Engine::Collider>();
    return _collider.Get();
}

void OverlayLink::UpdateOverlayPosition() {
    if (!_overlays)
        return;
    // These calls also fill the handles read below; the collider is looked up only when there is
    // no renderer.
    if (!CachedRenderer() && !CachedCollider()) {
        Log::Error("'{}' has overlays, but neither a renderer nor a collider to place them by.", Owner().Path());
        return;
    }
    const Rect bounds = _renderer ? _renderer->Bounds() : _collider->Bounds();
    _overlays->SetSize(Engine::UI::Axis::X, bounds.width).SetSize(Engine::UI::Axis::Y, bounds.height);
    _overlays->Owner().SetPosition({bounds.Center(), Owner().Position().z});
}

void OverlayLink::OnEnable() {
    if (_overlays)
        _overlays->Owner().SetActive(true);
    UpdateOverlayPosition();
}

void OverlayLink::OnDisable() {
    if (_overlays)
        _overlays->Owner().SetActive(false);
}

void OverlayLink::OnDestroy() {
    if (_overlays)
        _overlays->Owner().Destroy();
}

void OverlayLink::OnLateUpdate() {
    // Reading the flag clears it, so several moves within a frame cost one update.
    if (std::exchange(_hasMoved, false))
        UpdateOverlayPosition();
}
