#pragma once

#include "engine/ui/controls/ScrollView.h"

/// A horizontal scroll view that holds still while its content fits. Where a longer strip opens is its screen's
/// choice.
class DynamicScrollRect final : public Engine::UI::ScrollView {
public:
    explicit DynamicScrollRect(Handle<Engine::UI::RectTransform> content) : ScrollView(content, Engine::UI::Axis::X) {}

private:
    void OnLateUpdate() override {
        ScrollView::OnLateUpdate();
        const bool fits = VisibleShare() >= 1;
        SetMovement(fits ? Movement::Clamped : Movement::Elastic);
        if (fits)
            Content().SetAnchoredPosition({0, Content().AnchoredPosition().y});
    }
};
