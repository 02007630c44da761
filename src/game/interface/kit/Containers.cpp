/*
 * Builds the rows, grids, cards and scrolling areas that hold other nodes. The kinds of scrolling
 * area all go through ScrollFrame, which makes a clipped viewport with the content as child 0 and,
 * if wanted, a bar beside it. They differ in the addView callback, which puts the scroll view on
 * the viewport once the content has its default anchors. The bar is connected after that, as it
 * needs the finished view, and is either shown when the content does not fit or faded in and out
 * with the movement.
 */
#include "game/interface/kit/Containers.h"

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/StackGroup.h"
#include "framework/tweening/InterfaceTracks.h"
#include "game/interface/kit/Texts.h"
#include "game/interface/layout/FlowGridLayoutGroup.h"
#include "game/interface/layout/KVBLayoutGroup.h"
#include "game/interface/layout/RecyclerGridLayoutGroup.h"
#include "game/interface/widgets/DynamicScrollRect.h"
#include "game/interface/widgets/GraphicRaycastTarget.h"
#include "game/interface/widgets/ScrollbarTweener.h"

namespace Kit {
namespace {

using namespace Engine::UI;
using Engine::Object;

constexpr float DefaultSpacing = 12;
/// The lane of a scroll bar, which is easier to hit than the bar is thick.
constexpr float BarLane = 22;
constexpr float BarThickness = 12;

Node Centered(const Node& group) {
    return group.Align(Anchor::MiddleCenter);
}

/// Its track lies along the far side of its lane.
Node Scrollbar(Axis axis) {
    const bool isUpright = axis == Axis::Y;
    // The lane is 22 wide and the track 12, so the track starts 10 in and ends at the outer edge.
    // The whole lane still takes touches.
    const Margins inLane = isUpright ? Margins{.left = BarLane - BarThickness} : Margins{.top = BarLane - BarThickness};
    const Node track = Node("Track").On("ui/scroll_track").Fill(inLane).Holding(Node("Thumb").On("ui/scroll_thumb"));
    return Node("Scrollbar").Add<KVB::GraphicRaycastTarget>().Add<CanvasGroup>().Holding(track).With([=](Object& bar) {
        // An upright bar is fixed to the right edge over the full height, a level one to the
        // bottom edge over the full width.
        if (isUpright)
            RectOf(bar).SetAnchors({1, 0}, {1, 1}).SetPivot({1, 0.5f}).SetSizeDelta({BarLane, 0});
        else
            RectOf(bar).SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, BarLane});
        bar.Add<Slider>(nullptr, RectOf(*bar.FindDescendant("Thumb")),
                        isUpright ? Slider::Direction::BottomToTop : Slider::Direction::LeftToRight);
    });
}

void ShowWhenNeeded(Object& bar, ScrollView& view) {
    view.SetBar(bar.Require<Slider>());
    CanvasGroup& group = bar.Require<CanvasGroup>();
    // The bar stays invisible until the view first reports through Scrolled, as its share is not
    // looked at before.
    group.SetAlpha(0);
    view.Scrolled += Bind(&group, [&group, &view] {
        const bool isNeeded = view.VisibleShare() < 1;
        group.SetAlpha(isNeeded ? 1 : 0);
        // A transparent group would still catch touches in its lane, so that is switched off with
        // it. Content twice as long as the viewport has a share of 0.5 and shows the bar.
        group.SetBlocksPointers(isNeeded);
        // Even the longest list has a thumb that can be grabbed.
        view.Bar()->SetHandleSize(std::max(view.VisibleShare(), 0.1f));
    });
}

void ShowWhileMoving(Object& bar, ScrollView& view) {
    CanvasGroup& group = bar.Require<CanvasGroup>();
    auto& fade = bar.Add<Tweening::Tweener>();
    // The track only describes the way out: full for 1 second, then gone within 0.4. The tweener
    // has to exist before ScrollbarTweener, which is given it.
    fade.AddTrack<Tweening::CanvasGroupAlphaTweenerTrack>(group, 1.0f, 0.0f,
                                                          Tweening::TrackTiming{.delay = 1, .duration = 0.4f});
    bar.Add<KVB::ScrollbarTweener>(view, bar.Require<Slider>(), group, fade).minHandleSize = 0.1f;
}

Node FittedAlong(Axis axis, const Node& content) {
    // The content takes its own size only along the scrolling axis. Across it, the anchors set in
    // ScrollFrame decide.
    return content.Add<SizeFitter>(axis == Axis::X, axis == Axis::Y);
}

void AddScrollView(Axis axis, Object& viewport, RectTransform& content) {
    viewport.Add<ScrollView>(content, axis);
}

} // namespace

Node Empty::Line(Axis direction, bool mirrors) {
    const Node line(direction == Axis::X ? "Row" : "Column");
    // Only a row can mirror. A column ignores the flag and gets the plain group, like a row that
    // must keep its order.
    return Centered(direction == Axis::X && mirrors ? line.Add<KVB::CultureHorizontalLayoutGroup>(DefaultSpacing)
                                                    : line.Add<LineGroup>(direction, DefaultSpacing));
}

Node Empty::Stack() {
    return Node("Stack").Add<StackGroup>();
}

Node Empty::Grid(int columns, Vector2 cellSize, Vector2 spacing) {
    const KVB::GridShape shape{.cellSize = cellSize, .spacing = spacing, .constraintCount = columns};
    return Centered(Node("Grid").Add<KVB::FlowGridLayoutGroup>(shape));
}

Node Empty::Card(Tone tone) {
    const Art art = tone == Tone::Cream ? Art("ui/card") : SpriteOf("card", tone);
    return Column().Named("Card").On(art).Padding({12, 12, 10, 16}).Spacing(6);
}

Node Empty::Speech() {
    // The tail hangs 18 below the lower edge of the bubble.
    return Column(Picture("ui/speech_tail").Named("Tail").Pin(Anchor::LowerCenter, {0, -18}))
        .Named("Speech")
        .On("ui/speech")
        .Padding({24, 24, 18, 22});
}

Node Spacer() {
    return Node("Spacer").Grow();
}

Node TallSpacer() {
    return Node("Spacer").GrowTall();
}

Node Gap(float size) {
    return Node("Gap").Size(size, size);
}

Node Divider() {
    return Node("Divider").On("ui/divider").Height(4).Grow();
}

Node Scroll(Axis axis, const Node& content, Bar bar) {
    return ScrollFrame(axis, FittedAlong(axis, content), bar, std::bind_front(AddScrollView, axis));
}

Node Strip(const Node& content) {
    return ScrollFrame(Axis::X, FittedAlong(Axis::X, content), Bar::WhenNeeded,
                       [](Object& viewport, RectTransform& strip) {
                           // This replaces the anchors that ScrollFrame has just set at the left
                           // end, so that the strip is placed from the middle of the viewport.
                           strip.SetAnchors({0.5f, 0}, {0.5f, 1}).SetPivot({0.5f, 0.5f});
                           // The bar's setup requires a ScrollView on the viewport, so this has to
                           // be a kind of one.
                           viewport.Add<DynamicScrollRect>(strip);
                       });
}

Node RecyclingGrid(const KVB::GridShape& shape, Engine::Template item, int instanceCount) {
    // A fixed number of columns means that the grid grows downwards and scrolls along Y; otherwise
    // it scrolls along X.
    const Axis axis = shape.constraint == KVB::GridConstraint::FixedColumnCount ? Axis::Y : Axis::X;
    const auto addView = [=](Object& viewport, RectTransform& content) {
        AddScrollView(axis, viewport, content);
        // The pool is added after the content, which therefore stays child 0 of the viewport.
        auto& pool = viewport.AddChild("Pool").Add<KVB::ObjectPool>(item, instanceCount);
        // The layout is given the axis across the scrolling: X for a grid that scrolls along Y.
        content.Owner().Add<KVB::RecyclerGridLayoutGroup>(shape, axis == Axis::X ? Axis::Y : Axis::X, instanceCount,
                                                          pool);
    };
    return ScrollFrame(axis, Node("Grid"), Bar::WhenNeeded, addView);
}

Node ScrollFrame(Axis axis, const Node& content, Bar bar, Delegate<void(Object&, RectTransform&)> addView) {
    // Only a bar of the WhenNeeded kind gets a lane of its own, which is kept free even while the
    // bar is hidden. One that shows while moving lies over the content.
    const float lane = bar == Bar::WhenNeeded ? BarLane : 0;
    const Node viewport = Node("Viewport")
                              .Add<Clip>()
                              .Add<KVB::GraphicRaycastTarget>()
                              .Fill(axis == Axis::Y ? Margins{.right = lane} : Margins{.bottom = lane})
                              .Holding(content)
                              .With([axis, addView](Object& object) {
                                  RectTransform& rect = RectOf(object.Child(0));
                                  // The content starts at the top, or at the left for a level
                                  // area, and stretches across the viewport. As its pivot is at
                                  // that same edge, it grows away from the start.
                                  if (axis == Axis::Y)
                                      rect.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
                                  else
                                      rect.SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f});
                                  // This comes last, so that a callback can put its own anchors in
                                  // place of the default ones, as Strip does.
                                  addView(object, rect);
                              });
    Node frame = Node("Scroll").Grow().GrowTall().Holding(viewport);
    if (bar == Bar::None)
        return frame;
    // The bar becomes child 1, after the viewport, and the step below finds both by these indexes.
    return frame.Holding(Scrollbar(axis)).With([bar](Object& object) {
        (bar == Bar::WhenNeeded ? ShowWhenNeeded : ShowWhileMoving)(object.Child(1),
                                                                    object.Child(0).Require<ScrollView>());
    });
}

} // namespace Kit
