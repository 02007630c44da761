#include "game/interface/overlays/OverlayTitle.h"

#include "framework/localization/Localization.h"
#include "game/interface/overlays/OverlayManager.h"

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
