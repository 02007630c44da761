#pragma once

#include "engine/ui/controls/ScrollView.h"

/// A horizontal scroll view that holds still while its content fits, and otherwise opens at the end where reading
/// starts, so that neither end of it is cut off at first.
class DynamicScrollRect final : public Engine::UI::ScrollView {
public:
    explicit DynamicScrollRect(Handle<Engine::UI::RectTransform> content) : ScrollView(content, Engine::UI::Axis::X) {}

private:
    void OnLateUpdate() override;
};
