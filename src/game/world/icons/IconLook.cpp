/*
 * Makes the parts that tile icons share: a placed rectangle, a picture of the sprite and a tweener
 * that scales the whole icon. AddTo comes first, and AddButton then makes its picture tappable for
 * those icons that need it.
 */
#include "game/world/icons/IconLook.h"

#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/tweening/Curves.h"
#include "framework/tweening/ObjectTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/overlays/TapArea.h"

namespace TALMOEngine {

using namespace Engine;
using namespace Tweening;

/// How far an icon's tip reaches down over the roof.
constexpr float Overlap = 22;

IconLook IconLook::AddTo(Object& icon, std::string_view spriteName, int priority) {
    UI::RectOf(icon).Pin(UI::Anchor::UpperCenter, {}, {0, -Overlap});

    const Sprite sprite = Resources::GetSprite(spriteName);
    Object& picture = UI::AddRect(icon, "Picture");
    // The sprite's pivot is in its own units and the rectangle's is a fraction, hence the
    // division: a pivot of (50, 0) in a sprite of 100 by 120 becomes (0.5, 0).
    UI::RectOf(picture)
        .Pin(UI::Anchor::MiddleCenter, sprite.Size())
        .SetPivot({sprite.Pivot().x / sprite.Size().x, sprite.Pivot().y / sprite.Size().y})
        .SetAnchoredPosition({});
    // Icons without a button must not swallow taps; AddButton turns this on again.
    picture.Add<UI::Image>(sprite).SetCatchesPointers(false);

    auto& tweener = icon.Add<Tweener>();
    // Grows from nothing to 1.3 times the sprite's size. Depth stays at 1 throughout.
    tweener.AddTrack<TransformScaleTweenerTrack>(icon, Vector3(0, 0, 1), Vector3(Scale, Scale, 1),
                                                 TrackTiming{.duration = 0.25f, .curve = Curves::Spring()});
    return {{priority, tweener}, picture};
}

UI::Button& IconLook::AddButton() const {
    picture.Require<UI::Image>().SetCatchesPointers(true);
    TapArea::AddTo(picture);
    return picture.Add<UI::Button>();
}

} // namespace TALMOEngine
