/*
 * Describes bars, badges and ribbons as chains of steps, so no object is touched until the node is
 * built. Both bars share one track, whose groove holds the fill first and then whatever lies over
 * it. The steps run in the order written, so those that reach for an image or a child stand after
 * the ones that add it.
 */
#include "game/interface/kit/Gauges.h"

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "game/interface/kit/Containers.h"
#include "game/interface/kit/Motions.h"
#include "game/interface/kit/ReadingOrder.h"

namespace Kit {
namespace {

using namespace Engine::UI;
using Engine::Object;

Node Track(Tone tone, const Nodes& overFill) {
    // A bar fills in the direction that its words are read.
    const Node fill = Node("Fill").On(SpriteOf("bar", tone)).With([](Object& object) {
        object.Get<Image>()->SetFillMethod(InReadingOrder(Image::FillMethod::FromLeft));
    });
    const Node groove = Node("Groove").Fill(Margins::All(3)).Holding(fill, overFill);
    return Node("Bar").On("ui/bar_track").Holding(groove).Height(26).MinWidth(80).Grow();
}

} // namespace

Node ProgressBar(Tone tone, Wording wording) {
    // The words are a child of the bar that follows the groove. `Fill` takes them out of the
    // layout, so a long text does not widen the bar.
    return Track(tone, {}).Holding(Outlined(std::move(wording), 18).Fill({8, 8, 0, 0})).About("Fill");
}

Node SliderBar(Tone tone, bool hasKnob) {
    const Node knob = Node("Knob").On("ui/slider_knob").With([](Object& object) {
        RectOf(object).SetAnchors({0, 0.5f}, {0, 0.5f}).SetSizeDelta({44, 44});
    });
    return Track(tone, hasKnob ? Nodes{knob} : Nodes{}).With([hasKnob](Object& object) {
        const Object& groove = object.Child(0);
        // Goes by position: the groove is child 0 of the bar, and in it the fill is 0 and the knob
        // 1. A piece put before them would be handed to the slider instead.
        object.Add<Slider>(RectOf(groove.Child(0)), hasKnob ? &RectOf(groove.Child(1)) : nullptr)
            .SetInteractable(hasKnob);
    });
}

Node HudBar(const Nodes& content) {
    return FixedRow(content).Named("Counter").On("ui/hud_bar").Padding({14, 14, 0, 3}).Spacing(6).Height(44);
}

Node Badge(Tone tone, Wording wording) {
    // The least width equals the height, so a short text leaves the badge 32 by 32.
    return Row(Outlined(std::move(wording), 18, EdgeOf(tone)))
        .Named("Badge")
        .On(SpriteOf("badge", tone))
        .Padding({9, 9, 0, 2})
        .MinWidth(32)
        .Height(32);
}

Node SaleBadge(Wording wording, float size) {
    // Letters and margin follow the size: at 72 the font is 21.6 and the margin 9.
    const Node text = Outlined(std::move(wording), size * 0.3f, EdgeOf(Tone::Red));
    return Picture("ui/badge_sale")
        .Named("Sale")
        .Size(size, size)
        .Rotated(12)
        .Holding(text.Fill(Margins::All(size / 8)));
}

Node Ribbon(Tone tone, Wording wording) {
    return Row(Outlined(std::move(wording), 28, EdgeOf(tone)).Named("Title"))
        .Named("Ribbon")
        .On(SpriteOf("ribbon", tone))
        .Padding({62, 62, 2, 14})
        .MinWidth(260)
        .Height(66);
}

Node Rays(float size, Color color) {
    return Icon("ui/rays", size).Named("Rays").Tint(color).With([](Object& object) { Motions::Spin(object, 18); });
}

} // namespace Kit
