/*
 * Mirrors anchors, margins and fill methods for right-to-left cultures. The culture is looked up
 * on every call and nothing is stored, so a value already handed to a widget keeps the direction
 * it was computed with.
 */
#include "game/interface/kit/ReadingOrder.h"

#include "framework/localization/Cultures.h"

namespace Kit {
namespace {

bool IsRightToLeft() {
    return KVB::Translation::Localization::CurrentCultureInfo().IsRightToLeft();
}

} // namespace

Engine::UI::Anchor InReadingOrder(Engine::UI::Anchor anchor) {
    return IsRightToLeft() ? Mirrored(anchor) : anchor;
}

Engine::Margins InReadingOrder(Engine::Margins margins) {
    if (IsRightToLeft())
        std::swap(margins.left, margins.right);
    return margins;
}

Engine::UI::Image::FillMethod InReadingOrder(Engine::UI::Image::FillMethod method) {
    using enum Engine::UI::Image::FillMethod;
    if (!IsRightToLeft())
        return method;
    // Swaps just the two horizontal fills; another method has no left or right to exchange and
    // passes through.
    return method == FromLeft ? FromRight : method == FromRight ? FromLeft : method;
}

} // namespace Kit
