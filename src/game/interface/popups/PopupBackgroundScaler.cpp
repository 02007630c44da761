/*
 * Lays out the three parts of a popup background again after a layout flush that changed the size
 * of its rectangle.
 */
#include "game/interface/popups/PopupBackgroundScaler.h"

#include "engine/ui/layout/Layout.h"

using namespace Engine::UI;

void PopupBackgroundScaler::ScaleBackground() {
    // With a middle of 416, a panel 800 wide gets sides of 192, centred 304 from the middle. At
    // 500 the sides would be 42 and are raised to 80, so the parts then reach beyond the panel.
    const float side = std::max((_panels.whole->Size().x - _centerWidth) / 2, MinSidePanelWidth);
    const float offset = (_centerWidth + side) / 2;
    _panels.center->SetSize(Axis::X, _centerWidth);
    _panels.left->SetSize(Axis::X, side).SetAnchoredPosition({-offset, 0});
    _panels.right->SetSize(Axis::X, side).SetAnchoredPosition({offset, 0});
}

void PopupBackgroundScaler::OnCreate() {
    if (_scaleWithSize)
        Layout::Flushed() += Bind(this, &PopupBackgroundScaler::OnLayoutFlushed);
}

void PopupBackgroundScaler::OnLayoutFlushed() {
    const Vector2 size = RectOf(Owner()).Size();
    if (std::exchange(_size, size) != size)
        ScaleBackground();
}
