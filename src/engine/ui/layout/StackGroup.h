#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::UI {

/// Lays its children over one another. It asks for what the largest needs, and each child gets all the room inside the
/// padding.
class StackGroup final : public LayoutGroup {
public:
    void Arrange(Axis axis) override {
        for (RectTransform* child : LayoutChildren())
            child->Place(axis, LeadingPadding(axis), Along(Transform().Size(), axis) - TotalPadding(axis));
    }

private:
    SizeRequest Calculate(Axis axis) const override {
        SizeRequest most{0, 0, 0};
        for (const RectTransform* child : LayoutChildren()) {
            const auto [min, preferred, flexible] = Layout::Measure(child->Owner(), axis);
            most = {std::max(most.min, min), std::max(most.preferred, preferred), std::max(most.flexible, flexible)};
        }
        return {most.min + TotalPadding(axis), most.preferred + TotalPadding(axis), most.flexible};
    }
};

} // namespace Engine::UI
