#include "game/interface/overlays/OverlayTitle.h"

#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/interface/overlays/OverlayScale.h"
#include "game/world/icons/GridTileIcon.h"

OverlayTitle* OverlayTitle::Get(const Engine::Component& component) {
    auto* own = component.Owner().Get<OverlayTitle>();
    return own ? own : Create(component.Owner());
}

OverlayTitle* OverlayTitle::Create(Engine::Object& linked) {
    OverlayManager& manager = *OverlayManager::Instance();
    return manager.CreateOverlay<OverlayTitle>(linked, manager.TitleTemplate());
}

void OverlayTitle::Initialize(LocalizedString titleText, LocalizedString subtitleText) {
    _title->SetLocalizedString(std::move(titleText));
    const bool hasSubtitle = !Localization::IsNullOrEmpty(subtitleText);
    _subtitle->Owner().SetActive(hasSubtitle);
    if (hasSubtitle)
        _subtitle->SetLocalizedString(std::move(subtitleText));
}

void OverlayTitle::OnStart() {
    _restingPosition = Engine::UI::RectOf(Owner()).AnchoredPosition();
}

void OverlayTitle::OnLateUpdate() {
    constexpr float Gap = 4;
    const Engine::Object* overlays = Owner().Parent();
    Engine::UI::RectTransform& rect = Engine::UI::RectOf(Owner());
    const Engine::UI::RectTransform* building = rect.ParentRect();
    if (!overlays || !building)
        return;
    // Where the title stands at rest, in its building's rectangle.
    const float base = building->LocalRect().YMax() + _restingPosition.y;
    float bottom = base;
    for (const Engine::Object& overlay : overlays->Children()) {
        if (&overlay == &Owner() || !overlay.IsActive() || !overlay.Get<TALMOEngine::GridTileIcon>())
            continue;
        for (const Engine::UI::Image* image : overlay.GetAllInChildren<Engine::UI::Image>())
            bottom = std::max(bottom, overlays->ToLocal(image->Transform().WorldRect().Max()).y + Gap);
    }
    rect.SetAnchoredPosition(_restingPosition + Vector2(0, bottom - base));

    // Nor does it go under the bars along the top of the screen: near there it comes down over its building instead.
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    const float limit = camera->Owner().Position().y + camera->OrthographicSize() -
                        TopBarsHeight * OverlayScale::WorldUnitsPerInterfaceUnit();
    // In the frame of its building's overlays. The plate stands around the title's point, and moves with it.
    const Vector2 origin = Owner().LocalToWorld().MapPoint({});
    float reach = 0;
    for (const Engine::UI::Image* image : Owner().GetAllInChildren<Engine::UI::Image>())
        reach = std::max(reach, image->Transform().WorldRect().YMax() - origin.y);
    const float top =
        overlays->ToLocal({origin.x, origin.y + reach}).y - overlays->ToLocal(origin).y + Owner().LocalPosition().y;
    if (const float highest = overlays->ToLocal({origin.x, limit}).y; top > highest)
        rect.SetAnchoredPosition(rect.AnchoredPosition() - Vector2(0, top - highest));
}
