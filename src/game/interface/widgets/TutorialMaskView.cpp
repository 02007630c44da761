#include "game/interface/widgets/TutorialMaskView.h"

#include "engine/resources/Resources.h"

namespace KVB {

using namespace Engine::UI;

void TutorialMaskView::Show(const Rect& localRect, Vector2 anchorMin, Vector2 anchorMax, bool clickable) {
    _isClickable = clickable;
    Owner().SetActive(true);
    Transform().SetAnchors(anchorMin, anchorMax).SetAnchoredPosition(localRect.Min()).SetSizeDelta(localRect.Size());
    for (const Handle<Image>& image : _surround)
        image->SetCatchesPointers(!clickable);
}

void TutorialMaskView::OnCreate() {
    // Past the edge of any screen, so that the window may be resized meanwhile.
    constexpr float Reach = 8192;
    const auto addSide = [this](std::string name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size) {
        Engine::Object& side = AddRect(Owner(), std::move(name));
        RectOf(side).SetAnchors(anchorMin, anchorMax).SetPivot(pivot).SetSizeDelta(size);
        _surround.emplace_back(side.Add<Image>(_shade))->SetCatchesPointers(!_isClickable);
    };
    addSide("Top", {0, 1}, {1, 1}, {0.5f, 0}, {2 * Reach, Reach});
    addSide("Bottom", {0, 0}, {1, 0}, {0.5f, 1}, {2 * Reach, Reach});
    addSide("Left", {0, 0}, {0, 1}, {1, 0.5f}, {Reach, 0});
    addSide("Right", {1, 0}, {1, 1}, {0, 0.5f}, {Reach, 0});

    // Rounds the hole's corners and rims it, so that the spotlight reads as a frame around what to tap rather than
    // as a square cut out of the shade. Neither catches a tap, so the hole stays as large as it was.
    Engine::Object& corners = AddRect(Owner(), "Corners");
    RectOf(corners).Fill();
    corners.Add<Image>(Engine::Resources::GetSprite("ui/hole_corners"), _shade).SetCatchesPointers(false);
    Engine::Object& rim = AddRect(Owner(), "Rim");
    RectOf(rim).Fill();
    rim.Add<Image>(Engine::Resources::GetSprite("ui/frame"), Color::FromRgb(0xFFE27A)).SetCatchesPointers(false);
}

} // namespace KVB
