/*
 * On each layout flush, takes the active progress bars at their resting rectangles and lowers each
 * until it overlaps none of those already placed. The distance handed to a bar is its whole way
 * down from rest, not a step from the last frame.
 */
#include "game/interface/overlays/KeepBarsApart.h"

#include "engine/scene/ComponentIndex.h"
#include "engine/ui/layout/Layout.h"
#include "game/interface/overlays/OverlayProgress.h"

void KeepBarsApart::OnEnable() {
    Engine::UI::Layout::Flushed() += Bind(this, &KeepBarsApart::Arrange);
}

void KeepBarsApart::OnDisable() {
    Engine::UI::Layout::Flushed() -= Bind(this, &KeepBarsApart::Arrange);
}

void KeepBarsApart::Arrange() {
    struct Bar {
        OverlayProgress* progress;
        Rect rest;
    };
    std::vector<Bar> bars;
    for (OverlayProgress* progress : Engine::FindAll<OverlayProgress>())
        if (progress->IsActiveAndEnabled())
            bars.push_back({progress, progress->RestingRect()});
    // From the top of the screen down, and from the left, so that each bar gives way only to those above it.
    std::ranges::sort(bars, [](const Bar& a, const Bar& b) {
        return a.rest.YMax() != b.rest.YMax() ? a.rest.YMax() > b.rest.YMax() : a.rest.x < b.rest.x;
    });
    std::vector<Rect> placed;
    for (const Bar& bar : bars) {
        Rect at = bar.rest;
        for (auto blocking = placed.begin(); blocking != placed.end();) {
            if (blocking->Overlaps(at)) {
                at.y = blocking->y - Gap - at.height;
                // Lower down, the bar may meet one it had cleared before, so the search starts
                // over. Under a bar at y 50, one of height 10 goes to 50 - 2 - 10 = 38.
                blocking = placed.begin();
            } else {
                ++blocking;
            }
        }
        placed.push_back(at);
        bar.progress->LowerBy(bar.rest.y - at.y);
    }
}
