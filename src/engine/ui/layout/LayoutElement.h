#pragma once

#include "engine/ui/layout/LayoutParticipant.h"

namespace Engine::UI {

/// Overrules what an object's other components ask of the layout, or takes the object out of it.
class LayoutElement final : public LayoutParticipant, public ILayoutElement {
public:
    explicit LayoutElement(SizeRequest width = {}, SizeRequest height = {}) : _requests{width, height} {}
    /// Exactly that size.
    explicit LayoutElement(Vector2 size) : LayoutElement({size.x, size.x, 0}, {size.y, size.y, 0}) {}

    static bool IsIgnored(const Object& object) {
        const auto* element = object.Get<LayoutElement>();
        return element && element->IsEnabled() && element->_isIgnored;
    }

    void SetMin(Axis axis, float size) { SetLayoutProperty(Request(axis).min, size); }
    void SetPreferred(Axis axis, float size) { SetLayoutProperty(Request(axis).preferred, size); }
    void SetFlexible(Axis axis, float share) { SetLayoutProperty(Request(axis).flexible, share); }
    void SetIgnored(bool ignored) {
        if (SetLayoutProperty(_isIgnored, ignored) && Owner().Parent())
            Layout::MarkDirty(*Owner().Parent());
    }

    SizeRequest Measure(Axis axis) const override { return _requests[static_cast<std::size_t>(axis)]; }
    int LayoutPriority() const override { return 1; }

private:
    SizeRequest& Request(Axis axis) { return _requests[static_cast<std::size_t>(axis)]; }

    std::array<SizeRequest, 2> _requests;
    bool _isIgnored = false;
};

/// Gives an object that is not in a group the size that it prefers, along one axis or both.
class SizeFitter final : public LayoutParticipant {
public:
    SizeFitter(bool fitsWidth, bool fitsHeight) : _fitsWidth(fitsWidth), _fitsHeight(fitsHeight) {}

    void Fit(Axis axis) const {
        if (axis == Axis::X ? _fitsWidth : _fitsHeight)
            Transform().SetSize(axis, Layout::Measure(Owner(), axis).preferred);
    }

private:
    bool _fitsWidth;
    bool _fitsHeight;
};

} // namespace Engine::UI
