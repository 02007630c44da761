/*
 * Finds what a player could see and reach on the canvases, by text or by object path. All gathers
 * the visible elements, Find narrows them down and turns the order round, and AwaitWithinReach
 * runs frames until a match is uncovered and at rest.
 */
#include "support/Sight.h"

#include "base/text/Text.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/graphics/Label.h"
#include "support/HeadlessEngine.h"

namespace Support::Sight {

using namespace Engine;

std::vector<Seen> All() {
    std::vector<Seen> all;
    for (const std::vector<UI::Canvas*> canvases = UI::Canvas::FrontToBack();
         const UI::Canvas* canvas : canvases | std::views::reverse) {
        canvas->Visit([&](UI::Element& element, const Brush& brush) {
            const auto* label = dynamic_cast<const UI::Label*>(&element);
            const Rect local = label ? label->TextBounds() : element.Transform().LocalRect();
            // What the clipping cuts away does not count, and an element with nothing left is not
            // seen at all.
            const Rect area = brush.toWindow.MapBounds(local).Intersection(brush.clip.ToRect());
            if (!area.IsEmpty())
                all.push_back({&element, area, label ? label->PlainText() : ""});
        });
    }
    return all;
}

std::vector<Seen> Find(std::string_view what) {
    const bool isText = what.size() >= 2 && what.starts_with('"') && what.ends_with('"');
    std::vector<Seen> found = All();
    std::erase_if(found, [&](const Seen& seen) {
        if (isText)
            return Text::Replace(Text::Trim(seen.text), "\n", " ") != what.substr(1, what.size() - 2);
        // The added slashes make whole names match: "Box" fits "Canvas/Box" but not
        // "Canvas/ToolBox".
        return !('/' + seen.element->Owner().Path()).ends_with('/' + std::string(what));
    });
    std::ranges::reverse(found);
    return found;
}

bool IsCovered(const Seen& seen) {
    // Only the middle is tested, since that is where a tap would land.
    const std::vector<Object*> hits = UI::EventSystem::Raycast(Screen::Flip().MapPoint(seen.area.Center()));
    const Object& target = seen.element->Owner();
    if (hits.empty() || hits.front()->IsDescendantOf(target) || target.IsDescendantOf(*hits.front()))
        return false;
    // Another part of the same button will do.
    const auto* handler = target.GetInParents<UI::IClickHandler>();
    return !handler || handler != hits.front()->GetInParents<UI::IClickHandler>();
}

std::optional<Vector2> AwaitWithinReach(HeadlessEngine& engine, std::string_view what) {
    constexpr int FramesAtRest = 3;
    std::optional<Vector2> middle;
    int stillFrames = 0;
    const auto look = [&] {
        const std::vector<Seen> found = Find(what);
        const auto free = std::ranges::find_if_not(found, IsCovered);
        const auto before =
            std::exchange(middle, free != found.end() ? std::optional(free->area.Center()) : std::nullopt);
        // Counts looks in a row at which the middle moved by less than a pixel; a jump or a loss
        // starts it again at 0.
        stillFrames = before && middle && Distance(*before, *middle) < 1 ? stillFrames + 1 : 0;
        return middle.has_value();
    };
    // Something else may come over it meanwhile, and then the wait goes on.
    const double end = engine.clocks.RealSeconds() + 60;
    // The inner wait ends when the match is lost, when it has been still for four looks, or after
    // a second, so something that keeps moving is given too. Only a loss leads to another round,
    // until the 60 seconds are over.
    while (!middle && engine.WaitUntil(look, end - engine.clocks.RealSeconds()))
        engine.WaitUntil([&] { return !look() || stillFrames > FramesAtRest; }, 1);
    return middle;
}

} // namespace Support::Sight
