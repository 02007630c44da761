#pragma once

#include "game/interface/kit/Node.h"
#include "game/interface/layout/CellGridLayoutGroup.h"

// What holds other pieces. Children are nodes, or lists of them.

namespace Kit {

/// The parts of the templates below that are the same for any children.
namespace Empty {

Node Line(Axis direction, bool mirrors = true);
Node Stack();
Node Grid(int columns, Vector2 cellSize, Vector2 spacing);
Node Card(Tone tone);
Node Speech();

} // namespace Empty

/// In reading order.
Node Row(const auto&... children) {
    return Empty::Line(Axis::X).Holding(children...);
}
/// From the left in every language, for what has to stay on its side of the screen.
Node FixedRow(const auto&... children) {
    return Empty::Line(Axis::X, false).Holding(children...);
}
Node Column(const auto&... children) {
    return Empty::Line(Axis::Y).Holding(children...);
}
/// Each child over the one before, and as large as the stack.
Node Stack(const auto&... children) {
    return Empty::Stack().Holding(children...);
}
/// A `KVB::FlowGridLayoutGroup`.
Node Grid(int columns, Vector2 cellSize, const auto&... children) {
    return Empty::Grid(columns, cellSize, {12, 12}).Holding(children...);
}

// Columns on a background.

/// A sunken well that is as wide as it can be.
Node Inset(const auto&... children) {
    return Column(children...).Named("Inset").On("ui/panel_inset").Padding(16, 14).Grow();
}
/// A card in cream, grey, gold, green or blue.
Node Card(Tone tone, const auto&... children) {
    return Empty::Card(tone).Holding(children...);
}
/// A dialog's cream panel without a title.
Node Panel(const auto&... children) {
    return Column(children...).Named("Panel").On("ui/panel").Padding({36, 36, 28, 42});
}
/// For white text over the world.
Node DarkPanel(const auto&... children) {
    return Column(children...).Named("Plate").On("ui/panel_dark").Padding(18, 10).Spacing(4);
}
/// A bubble whose "Tail" points down from the middle.
Node Speech(const auto&... children) {
    return Empty::Speech().Holding(children...);
}

/// Takes up the spare width of a row.
Node Spacer();
/// Takes up the spare height of a column.
Node TallSpacer();
Node Gap(float size);
Node Divider();

enum class Bar { WhenNeeded, WhileMoving, None };

/// An `Engine::UI::ScrollView` around `content`, which is as long as it likes and as broad as the view. The view takes
/// the room that it can get; give it a height unless what holds it has one. Its bar is named "Scrollbar".
Node Scroll(Axis axis, const Node& content, Bar bar = Bar::WhenNeeded);
/// A strip that scrolls sideways, and stands still in the middle while it fits: a `DynamicScrollRect`.
Node Strip(const Node& content);
/// A scroll view around a `KVB::RecyclerGridLayoutGroup` with a pool of that many instances of `item`.
Node RecyclingGrid(const KVB::GridShape& shape, Engine::Template item, int instanceCount);
/// The frame of a scroll view alone: `addView` gives the viewport a scroll view of one's own kind for the content.
Node ScrollFrame(Axis axis, const Node& content, Bar bar,
                 Delegate<void(Engine::Object& viewport, Engine::UI::RectTransform& content)> addView);

} // namespace Kit
