#include "game/interface/overlays/OverlayTitle.h"

#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "game/interface/overlays/OverlayButtons.h"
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

    // Nor does it go under the bars along the top of the screen: near there it stands below its building's buttons, or
    // comes down over its building while they are shut.
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    const float limit = camera->Owner().Position().y + camera->OrthographicSize() -
                        TopBarsHeight * OverlayScale::WorldUnitsPerInterfaceUnit();
    // In world units. The plate grows upwards from the title's point as it pops up; it is judged at its full size, so
    // that it does not jump about while it grows.
    const Affine& toWorld = Owner().LocalToWorld();
    const Vector2 point = toWorld.MapPoint({});
    const float height = toWorld.MapVector(Engine::UI::RectOf(*_title->Owner().Parent()).LocalRect().Size()).y;
    if (point.y + height <= limit)
        return;
    const std::optional<Rect> buttons = OpenButtonsArea(*overlays);
    // Where the buttons themselves stand under the bars, the bars win.
    const float plateBottom = std::min(buttons ? buttons->y - Gap : limit, limit) - height;
    rect.SetAnchoredPosition(rect.AnchoredPosition() -
                             Vector2(0, overlays->ToLocal(point).y - overlays->ToLocal({point.x, plateBottom}).y));
}

std::optional<Rect> OverlayTitle::OpenButtonsArea(const Engine::Object& overlays) {
    for (const Engine::Object& overlay : overlays.Children())
        if (const auto* buttons = overlay.IsActive() ? overlay.Get<OverlayButtons>() : nullptr)
            return buttons->OpenArea();
    return std::nullopt;
}
