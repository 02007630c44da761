#include "game/interface/overlays/KeepOverlaysApart.h"

#include <numeric>

#include "engine/scene/ComponentIndex.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "game/interface/overlays/OverlayLink.h"
#include "game/interface/overlays/OverlayProgress.h"
#include "game/world/grid/GridTile.h"
#include "game/world/icons/GridTileIcon.h"

namespace {

/// How far each rectangle at rest goes down so that none covers one that stands higher on the screen.
std::vector<float> Lowerings(const std::vector<Rect>& rests) {
    std::vector<std::size_t> order(rests.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // From the top of the screen down, and from the left, so that each gives way only to those above it.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return rests[a].YMax() != rests[b].YMax() ? rests[a].YMax() > rests[b].YMax() : rests[a].x < rests[b].x;
    });
    std::vector<float> lowerings(rests.size());
    std::vector<Rect> placed;
    for (const std::size_t index : order) {
        Rect at = rests[index];
        for (auto blocking = placed.begin(); blocking != placed.end();) {
            if (blocking->Overlaps(at)) {
                at.y = blocking->y - KeepOverlaysApart::Gap - at.height;
                blocking = placed.begin();
            } else {
                ++blocking;
            }
        }
        placed.push_back(at);
        lowerings[index] = rests[index].y - at.y;
    }
    return lowerings;
}

/// What an icon shows, in world units.
Rect PictureOf(const Engine::Object& icon) {
    std::optional<Rect> picture;
    for (const Engine::UI::Image* image : icon.GetAllInChildren<Engine::UI::Image>()) {
        const Rect area = image->Transform().WorldRect();
        picture = picture ? picture->Union(area) : area;
    }
    return picture.value_or(Rect());
}

} // namespace

void KeepOverlaysApart::OnEnable() {
    Engine::UI::Layout::Flushed() += Bind(this, &KeepOverlaysApart::Arrange);
}

void KeepOverlaysApart::OnDisable() {
    Engine::UI::Layout::Flushed() -= Bind(this, &KeepOverlaysApart::Arrange);
}

void KeepOverlaysApart::Arrange() {
    ArrangeBars();
    ArrangeIcons();
}

void KeepOverlaysApart::ArrangeBars() const {
    std::vector<OverlayProgress*> bars;
    std::vector<Rect> rests;
    for (OverlayProgress* progress : Engine::FindAll<OverlayProgress>())
        if (progress->IsActiveAndEnabled()) {
            bars.push_back(progress);
            rests.push_back(progress->RestingRect());
        }
    const std::vector<float> lowerings = Lowerings(rests);
    for (std::size_t i = 0; i < bars.size(); ++i)
        bars[i]->LowerBy(lowerings[i]);
}

void KeepOverlaysApart::ArrangeIcons() {
    std::erase_if(_lowered, [](const Lowered& lowered) { return !lowered.icon; });
    // Only the icons of what stands on the grid: a passing car's balloon would push them about as it goes.
    std::vector<std::size_t> icons;
    std::vector<Rect> rests;
    for (const OverlayLink* link : Engine::FindAll<OverlayLink>()) {
        if (!link->IsActiveAndEnabled() || !link->Owner().Get<TALMOEngine::GridTile>())
            continue;
        for (Engine::Object& icon : link->OverlayParent().Owner().Children()) {
            const auto* shown = icon.Get<TALMOEngine::GridTileIcon>();
            if (!shown || !shown->IsActiveAndEnabled())
                continue;
            auto lowered = std::ranges::find(_lowered, &icon, [](const Lowered& each) { return each.icon.Get(); });
            if (lowered == _lowered.end()) {
                _lowered.push_back({icon, Engine::UI::RectOf(icon).AnchoredPosition(), 0});
                lowered = std::prev(_lowered.end());
            }
            icons.push_back(static_cast<std::size_t>(lowered - _lowered.begin()));
            rests.push_back(PictureOf(icon).Moved({0, lowered->distance}));
        }
    }
    const std::vector<float> lowerings = Lowerings(rests);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Lowered& lowered = _lowered[icons[i]];
        if (lowerings[i] == lowered.distance)
            continue;
        lowered.distance = lowerings[i];
        const Engine::Object* parent = lowered.icon->Parent();
        const Vector2 down =
            parent ? parent->LocalToWorld().Inverse().MapVector({0, -lowered.distance}) : Vector2(0, -lowered.distance);
        Engine::UI::RectOf(*lowered.icon).SetAnchoredPosition(lowered.restingPosition + down);
    }
}
