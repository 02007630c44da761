#include "game/interface/overlays/KeepOverlaysApart.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "engine/scene/ComponentIndex.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "game/interface/overlays/OverlayLink.h"
#include "game/interface/overlays/OverlayProgress.h"
#include "game/world/grid/GridTile.h"
#include "game/world/icons/GridTileIcon.h"

namespace {

/// How far each rectangle at rest goes down so that none covers one that stands higher on the screen.
///
/// A town has a thousand icons and more, and this runs every frame: the rectangles already placed are kept in columns
/// as wide as the widest, so that each looks only at those it can meet on its way down.
std::vector<float> Lowerings(const std::vector<Rect>& rests) {
    std::vector<float> lowerings(rests.size());
    if (rests.empty())
        return lowerings;
    std::vector<std::size_t> order(rests.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // From the top of the screen down, and from the left, so that each gives way only to those above it.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return rests[a].YMax() != rests[b].YMax() ? rests[a].YMax() > rests[b].YMax() : rests[a].x < rests[b].x;
    });
    float left = rests.front().x;
    float width = 0;
    for (const Rect& rest : rests) {
        left = std::min(left, rest.x);
        width = std::max(width, rest.width);
    }
    float right = left;
    for (const Rect& rest : rests)
        right = std::max(right, rest.XMax());
    // Never more columns than a few for each rectangle, however far apart the farthest stand.
    const float columnWidth = std::max({width, 1.0f, (right - left) / static_cast<float>(4 * rests.size())});
    const auto column = [&](float x) { return static_cast<std::size_t>((x - left) / columnWidth); };
    std::vector<std::vector<std::size_t>> columns;
    std::vector<Rect> placed;
    placed.reserve(rests.size());
    for (const std::size_t index : order) {
        Rect at = rests[index];
        const std::size_t first = column(at.x);
        const std::size_t last = column(at.XMax());
        if (columns.size() <= last)
            columns.resize(last + 1);
        // The first placed that it covers, in the order they were placed, until it covers none.
        for (;;) {
            std::size_t blocking = placed.size();
            for (std::size_t c = first; c <= last; ++c)
                for (const std::size_t other : columns[c])
                    if (other < blocking && placed[other].Overlaps(at)) {
                        blocking = other;
                        break;
                    }
            if (blocking == placed.size())
                break;
            at.y = placed[blocking].y - KeepOverlaysApart::Gap - at.height;
        }
        for (std::size_t c = first; c <= last; ++c)
            columns[c].push_back(placed.size());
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
    std::unordered_map<const Engine::Object*, std::size_t> known;
    known.reserve(_lowered.size());
    for (std::size_t i = 0; i < _lowered.size(); ++i)
        known.emplace(_lowered[i].icon.Get(), i);
    // Only the icons of what stands on the grid: a passing car's balloon would push them about as it goes.
    std::vector<std::size_t> icons;
    std::vector<const Engine::Object*> shownIcons;
    std::vector<Rect> rests;
    for (const OverlayLink* link : Engine::FindAll<OverlayLink>()) {
        if (!link->IsActiveAndEnabled() || !link->Owner().Get<TALMOEngine::GridTile>())
            continue;
        for (Engine::Object& icon : link->OverlayParent().Owner().Children()) {
            const auto* shown = icon.Get<TALMOEngine::GridTileIcon>();
            if (!shown || !shown->IsActiveAndEnabled())
                continue;
            const auto [entry, isNew] = known.emplace(&icon, _lowered.size());
            if (isNew)
                _lowered.push_back({icon, Engine::UI::RectOf(icon).AnchoredPosition(), 0});
            icons.push_back(entry->second);
            shownIcons.push_back(&icon);
            rests.push_back(PictureOf(icon).Moved({0, _lowered[entry->second].distance}));
        }
    }
    // In a frame where nothing moved, every icon already stands where it did.
    if (shownIcons == _lastIcons && rests == _lastRests)
        return;
    _lastIcons = std::move(shownIcons);
    _lastRests = rests;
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
