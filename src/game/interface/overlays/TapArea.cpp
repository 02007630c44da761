#include "game/interface/overlays/TapArea.h"

#include "game/interface/overlays/OverlayScale.h"

using namespace Engine::UI;

TapArea& TapArea::AddTo(Engine::Object& control) {
    Engine::Object& area = AddRect(control, "TapArea");
    // Under whatever else the control holds, which may take taps of its own.
    area.SetAsFirstSibling();
    RectOf(area).Pin(Anchor::MiddleCenter, {});
    return area.Add<TapArea>();
}

void TapArea::OnLateUpdate() {
    const RectTransform* parent = Transform().ParentRect();
    if (!parent)
        return;
    // The parent's own scale, and its icon's as it pops up, count towards what the screen shows.
    const Affine& toWorld = Owner().LocalToWorld();
    const float worldScale = std::max(toWorld.xAxis.Length(), 1e-3f);
    const float smallest = SmallestSide * OverlayScale::WorldUnitsPerInterfaceUnit() / worldScale;
    const Rect around = parent->LocalRect();
    const Vector2 size(std::max(around.width, smallest), std::max(around.height, smallest));
    // Pinned to a point of its parent, it takes its size as given; most frames it is the one that it has.
    if (Transform().Size() != size)
        Transform().SetSize(Axis::X, size.x).SetSize(Axis::Y, size.y);
}
