#pragma once

#include "engine/ui/layout/LayoutParticipant.h"

namespace Engine::UI {

/// Base of the components that arrange their object's children. Positions count from its left and its top edge.
class LayoutGroup : public LayoutParticipant, public ILayoutElement {
public:
    const Margins& Padding() const { return _padding; }
    void SetPadding(const Margins& padding) { SetLayoutProperty(_padding, padding); }
    Anchor ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Anchor alignment) { SetLayoutProperty(_alignment, alignment); }

    /// As of the last pass.
    SizeRequest Measure(Axis axis) const override { return _requests[static_cast<std::size_t>(axis)]; }

    // For the layout pass.

    /// The active children that are not ignored, in their order.
    std::vector<RectTransform*> LayoutChildren() const;
    void UpdateRequest(Axis axis) { _requests[static_cast<std::size_t>(axis)] = Calculate(axis); }
    virtual void Arrange(Axis axis) = 0;

protected:
    /// What the group needs; its children have been measured.
    virtual SizeRequest Calculate(Axis axis) const = 0;

    float LeadingPadding(Axis axis) const { return axis == Axis::X ? _padding.left : _padding.top; }
    float TotalPadding(Axis axis) const {
        return LeadingPadding(axis) + (axis == Axis::X ? _padding.right : _padding.bottom);
    }
    /// 0, 0.5 or 1, from the leading edge.
    virtual float AlignmentFactor(Axis axis) const {
        return axis == Axis::X ? PointOf(_alignment).x : 1 - PointOf(_alignment).y;
    }
    /// Where something of that size begins when it is aligned within the padding.
    float StartOffset(Axis axis, float size) const {
        return LeadingPadding(axis) +
               (Along(Transform().Size(), axis) - size - TotalPadding(axis)) * AlignmentFactor(axis);
    }

    void OnChildrenChanged() override { MarkLayoutDirty(); }

private:
    Margins _padding;
    Anchor _alignment = Anchor::UpperLeft;
    std::array<SizeRequest, 2> _requests;
};

} // namespace Engine::UI
