/*
 * Gives an object one container on the overlay canvas, held by an `OverlayLink` on that object,
 * and instantiates its overlays inside it, so that stacking and removal act on the container as a
 * whole. Plings go straight onto the canvas, tied to no object. The interaction lock is a list of
 * source ids, and pointers are let through to the canvas again once it is empty.
 */
#include "game/interface/overlays/OverlayManager.h"

#include "base/TypeName.h"
#include "game/interface/overlays/OverlayLink.h"
#include "game/interface/overlays/Pling.h"

using Engine::Object;
using Engine::Template;

Object* OverlayManager::CreateOverlay(Object& linked, const Template& overlayTemplate) {
    OverlayLink* link = linked.Get<OverlayLink>();
    if (!link) {
        Object& container = OverlayCanvas().AddChild("Overlay(" + linked.Name() + ")");
        link = &linked.Add<OverlayLink>(Engine::UI::RectOf(container).Pin(Engine::UI::Anchor::MiddleCenter, {}));
    } else {
        link->UpdateOverlayPosition();
    }

    Object& overlay = overlayTemplate.Instantiate(&link->OverlayParent().Owner());
    if (overlay.Get<Engine::UI::RectTransform>())
        return &overlay;
    // The template has been built by now, so the misfit must be destroyed or it would stay in the
    // container. The container and its link remain for the object's next overlay.
    LogMissingComponent(overlayTemplate, typeid(Engine::UI::RectTransform));
    overlay.Destroy();
    return nullptr;
}

Pling& OverlayManager::CreatePling(const Template& plingTemplate, Vector3 position) {
    auto& pling = plingTemplate.Instantiate<Pling>(&OverlayCanvas());
    pling.Owner().SetPosition(position);
    return pling;
}

void OverlayManager::BringToFront(Object& overlay) const {
    Object* container = &overlay;
    // Climbs to the ancestor directly under the canvas, since sibling order only counts among
    // children of one parent. An object outside the canvas runs out of parents, and nothing is
    // moved.
    while (container && container->Parent() != &OverlayCanvas())
        container = container->Parent();
    if (container)
        container->SetAsLastSibling();
}

void OverlayManager::SendToBack(const Object& linked) const {
    if (const OverlayLink* link = linked.Get<OverlayLink>())
        link->OverlayParent().Owner().SetAsFirstSibling();
}

void OverlayManager::DisableInteractionRequest(const Tracked* source) {
    SetInteractionEnabled(false);
    _disableInteractionRequestSources.push_back(source->Id());
}

void OverlayManager::EnableInteractionRequest(const Tracked* source) {
    auto& sources = _disableInteractionRequestSources;
    // One entry goes per call: with 7, 7, 9 in the list, releasing 7 leaves 7, 9 and the lock
    // holds.
    if (const auto found = std::ranges::find(sources, source->Id()); found != sources.end())
        sources.erase(found);
    if (sources.empty())
        SetInteractionEnabled(true);
}

void OverlayManager::LogMissingComponent(const Template& overlayTemplate, const std::type_info& type) {
    Log::Error("The overlay template '{}' has no {}.", overlayTemplate.Name(), TypeName(type));
}

void OverlayManager::SetInteractionEnabled(bool enabled) {
    OverlayCanvas().GetOrAdd<Engine::UI::CanvasGroup>().SetBlocksPointers(enabled);
    InteractionEnabledChangedEvent(enabled);
}
