#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::UI {

/// Lines its children up in a row or a column. Each gets its minimum, then as much of what it prefers as there is room
/// for, then its flexible share of the rest.
class LineGroup : public LayoutGroup {
public:
    explicit LineGroup(Axis direction, float spacing = 0) : _direction(direction), _spacing(spacing) {}

    Axis Direction() const { return _direction; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutProperty(_spacing, spacing); }
    /// On by default; a child that is not controlled keeps its own size along that axis.
    void SetControlsChildSize(Axis axis, bool controls) {
        SetLayoutProperty(_controls[static_cast<std::size_t>(axis)], controls);
    }
    /// Makes every child flexible along that axis.
    void SetForcesExpand(Axis axis, bool expands) {
        SetLayoutProperty(_expands[static_cast<std::size_t>(axis)], expands);
    }
    /// Whether the last child comes first.
    virtual bool IsReversed() const { return false; }

    void Arrange(Axis axis) override;

protected:
    SizeRequest Calculate(Axis axis) const override;

private:
    bool Controls(Axis axis) const { return _controls[static_cast<std::size_t>(axis)]; }
    SizeRequest RequestOf(const RectTransform& child, Axis axis) const;
    void ArrangeAlongLine(Axis axis, const std::vector<RectTransform*>& children) const;
    void PlaceInSlot(RectTransform& child, Axis axis, float position, float size) const;

    Axis _direction;
    float _spacing;
    std::array<bool, 2> _controls{true, true};
    std::array<bool, 2> _expands{false, false};
};

} // namespace Engine::UI
