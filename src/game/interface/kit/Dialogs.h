#pragma once

#include "game/interface/kit/Containers.h"

class PopupBaseView;

namespace Kit {

/// Makes `object` a screen canvas that measures at least 1280 x 720 units, and more on a large monitor. Gives the child
/// that covers its safe area, on which screens go.
Engine::Object& ScreenCanvas(Engine::Object& object, int sortingOrder = 0);

struct DialogStyle {
    /// 0 for as wide as its content.
    float width = 560;
    /// 0 for as tall as its content.
    float height = 0;
    /// Of the title band: blue, green, red, gold or purple.
    Tone tone = Tone::Blue;
};

/// The cream panel with a title band above `body`, and a button "Close" unless there is no action for it.
Node DialogPanel(const DialogStyle& style, const Node& title, Action onClose, const Node& body);

/// Fills the screen with a dark backdrop, on which `content` stands in the middle, scaled down should it not fit. `As`
/// finds the `Tweening::Tweener` that opens it.
Node Modal(const Node& content, Action onBackdropTapped = {});
/// A modal that is a popup's view: it reports taps on the backdrop to the view, and is the view's opening animation.
Node Popup(PopupBaseView& view, const Node& content);

/// A popup with a dialog panel around a body of one's own making.
Node DialogAround(PopupBaseView& view, const DialogStyle& style, const Node& title, const Node& body);
/// The usual popup: a column of pieces under a title. `.As(&_close, "Close")` finds its close button.
Node Dialog(PopupBaseView& view, const DialogStyle& style, const Node& title, const auto&... children) {
    return DialogAround(view, style, title, Column(children...).Spacing(16).Padding({26, 26, 14, 24}));
}

} // namespace Kit
