/*
 * Finds or creates the action buttons for an object, and gives their open area in world units.
 */
#include "game/interface/overlays/OverlayButtons.h"

#include "game/interface/overlays/OverlayManager.h"

OverlayButtons* OverlayButtons::Get(const Engine::Component& component) {
    auto* own = component.Owner().Get<OverlayButtons>();
    return own ? own : Create(component.Owner());
}

OverlayButtons* OverlayButtons::Create(Engine::Object& linked) {
    OverlayManager& manager = *OverlayManager::Instance();
    return manager.CreateOverlay<OverlayButtons>(linked, manager.ButtonsTemplate());
}

Rect OverlayButtons::OpenArea() const {
    // Maps the corners of the fixed area instead of measuring the buttons, which may still be
    // moving.
    return Rect::FromMinMax(Owner().ToWorld(_area.Min()), Owner().ToWorld(_area.Max()));
}
