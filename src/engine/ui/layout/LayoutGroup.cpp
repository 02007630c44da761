/*
 * Collects the child rectangles that a group measures and arranges, afresh on each call, so that
 * activity and ignoring count as they stand.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Engine::UI {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const Object& child : Owner().Children())
        if (auto* rect = child.Get<RectTransform>(); rect && child.IsActive() && !LayoutElement::IsIgnored(child))
            children.push_back(rect);
    return children;
}

} // namespace Engine::UI
