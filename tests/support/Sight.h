#pragma once

#include "engine/ui/Element.h"

namespace Support {
class HeadlessEngine;
}

/// The interface as a player sees it.
namespace Support::Sight {

struct Seen {
    Engine::UI::Element* element;
    /// What is not clipped away of it, in the window's pixels.
    Rect area;
    /// Without tags; empty unless it is a label.
    std::string text;
};

/// Every element that is on the screen, in the order of drawing. It may be covered by another.
std::vector<Seen> All();

/// The elements that show that text, if `what` is in double quotes; otherwise those of the objects with that name, or
/// with a path that ends in it ("Shop/Close"). The topmost comes first.
std::vector<Seen> Find(std::string_view what);

/// Whether a tap on its middle would go to something unrelated that lies on top of it.
bool IsCovered(const Seen& seen);

/// Runs frames until it is on the screen and uncovered, for a minute at most, and gives its middle. One that is still
/// springing open would slip from under a tap, so it gets a second to come to rest.
std::optional<Vector2> AwaitWithinReach(HeadlessEngine& engine, std::string_view what);

} // namespace Support::Sight
