/*
 * Adds up what the children need along the line, takes the largest need across it, and later
 * divides the room that the group really got. Calculate() has to run before Arrange() on the same
 * axis, since ArrangeAlongLine() reads the stored total back through Measure(). Both steps see a
 * child through RequestOf(), and PlaceInSlot() sets its rectangle.
 */
#include "engine/ui/layout/LineGroup.h"

namespace Engine::UI {

void LineGroup::Arrange(Axis axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    if (IsReversed())
        std::ranges::reverse(children);
    if (axis == _direction)
        return ArrangeAlongLine(axis, children);

    const float room = Along(Transform().Size(), axis);
    for (RectTransform* child : children) {
        const SizeRequest request = RequestOf(*child, axis);
        // With a room of 100 and a padding of 20 in total, a child that prefers 50 gets 50, and a
        // flexible one gets 80. A larger minimum wins over both and reaches into the padding.
        const float size =
            Math::Clamp(room - TotalPadding(axis), request.min, request.flexible > 0 ? room : request.preferred);
        PlaceInSlot(*child, axis, StartOffset(axis, size), size);
    }
}

SizeRequest LineGroup::Calculate(Axis axis) const {
    SizeRequest total{0, 0, 0};
    float gap = 0;
    for (const RectTransform* child : LayoutChildren()) {
        const auto [min, preferred, flexible] = RequestOf(*child, axis);
        if (axis == _direction)
            total = {total.min + gap + min, total.preferred + gap + preferred, total.flexible + flexible};
        else
            total = {std::max(total.min, min), std::max(total.preferred, preferred),
                     std::max(total.flexible, flexible)};
        // Set only after the first child, so that there is no gap before it.
        gap = _spacing;
    }
    return {total.min + TotalPadding(axis), std::max(total.min, total.preferred) + TotalPadding(axis), total.flexible};
}

SizeRequest LineGroup::RequestOf(const RectTransform& child, Axis axis) const {
    const float size = Along(child.Size(), axis);
    SizeRequest request = Controls(axis) ? Layout::Measure(child.Owner(), axis) : SizeRequest{size, size, 0};
    if (_expands[static_cast<std::size_t>(axis)])
        request.flexible = std::max(request.flexible, 1.0f);
    return request;
}

void LineGroup::ArrangeAlongLine(Axis axis, const std::vector<RectTransform*>& children) const {
    const SizeRequest total = Measure(axis);
    const float room = Along(Transform().Size(), axis);
    const float surplus = std::max(room - total.preferred, 0.0f);
    // Two children with a minimum of 20 and a preference of 50, without spacing or padding, total
    // 40 and 100. In a room of 70 the growth is 0.5, and each gets 35.
    const float growth = Math::InverseLerp(total.min, total.preferred, room);
    const float share = total.flexible > 0 ? surplus / total.flexible : 0;

    // Flexible children use up the surplus; without any, it moves the whole line according to the
    // alignment.
    float position = LeadingPadding(axis) + (total.flexible > 0 ? 0 : surplus * AlignmentFactor(axis));
    for (RectTransform* child : children) {
        const SizeRequest request = RequestOf(*child, axis);
        const float size = Math::Lerp(request.min, request.preferred, growth) + request.flexible * share;
        PlaceInSlot(*child, axis, position, size);
        position += size + _spacing;
    }
}

void LineGroup::PlaceInSlot(RectTransform& child, Axis axis, float position, float size) const {
    // A child that is not controlled keeps its size and is aligned within its slot: 40 centred in
    // 100 begins 30 in.
    const float own = Controls(axis) ? size : Along(child.Size(), axis);
    child.Place(axis, position + (size - own) * AlignmentFactor(axis), own);
}

} // namespace Engine::UI
