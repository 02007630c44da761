#include "game/interface/overlays/KeepOverlaysApart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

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

/// Adds what the object and its active descendants show to `picture`, in world units, parent first.
void AddPicture(const Engine::Object& object, std::optional<Rect>& picture) {
    for (Engine::Component& component : object.Components())
        if (const auto* image = component.As<Engine::UI::Image>()) {
            const Rect area = image->Transform().WorldRect();
            picture = picture ? picture->Union(area) : area;
        }
    for (const Engine::Object& child : object.Children())
        if (child.IsActive())
            AddPicture(child, picture);
}

/// What an icon shows, in world units.
Rect PictureOf(const Engine::Object& icon) {
    std::optional<Rect> picture;
    AddPicture(icon, picture);
    return picture.value_or(Rect());
}

/// Whether two corners are one, but for the rounding that moving an icon down and measuring it again brings: without
/// this, a lowered icon's rest can come out a little different in every frame, and the icons would be arranged anew in
/// each.
bool IsSamePlace(float a, float b) {
    constexpr float Rounding = 16 * std::numeric_limits<float>::epsilon();
    return std::abs(a - b) <= Rounding * std::max({std::abs(a), std::abs(b), 1.0f});
}

bool IsSamePlace(const Rect& a, const Rect& b) {
    return IsSamePlace(a.x, b.x) && IsSamePlace(a.y, b.y) && IsSamePlace(a.XMax(), b.XMax()) &&
           IsSamePlace(a.YMax(), b.YMax());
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
    // Nothing is destroyed within a layout pass, so no icon met below can share an address with one that has gone.
    std::erase_if(_lowered, [](const auto& entry) { return !entry.second.icon; });
    _shownIcons.clear();
    _shown.clear();
    _rests.clear();
    bool hasMoved = false;
    // Only the icons of what stands on the grid: a passing car's balloon would push them about as it goes.
    for (const OverlayLink* link : Engine::FindAll<OverlayLink>()) {
        if (!link->IsActiveAndEnabled() || !link->Owner().Get<TALMOEngine::GridTile>())
            continue;
        for (Engine::Object& icon : link->OverlayParent().Owner().Children()) {
            const auto* shown = icon.Get<TALMOEngine::GridTileIcon>();
            if (!shown || !shown->IsActiveAndEnabled())
                continue;
            const auto [entry, isNew] = _lowered.try_emplace(&icon);
            Lowered& lowered = entry->second;
            if (isNew)
                lowered = {icon, Engine::UI::RectOf(icon).AnchoredPosition()};
            const Rect rest = PictureOf(icon).Moved({0, lowered.distance});
            if (isNew || !IsSamePlace(rest, lowered.rest)) {
                lowered.rest = rest;
                hasMoved = true;
            }
            _shownIcons.push_back(&icon);
            _shown.push_back(&lowered);
            _rests.push_back(lowered.rest);
        }
    }
    // In a frame where nothing moved, every icon already stands where it did.
    if (!hasMoved && _shownIcons == _lastIcons)
        return;
    std::swap(_lastIcons, _shownIcons);
    const std::vector<float> lowerings = Lowerings(_rests);
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        Lowered& lowered = *_shown[i];
        if (lowerings[i] == lowered.distance)
            continue;
        lowered.distance = lowerings[i];
        const Engine::Object* parent = lowered.icon->Parent();
        const Vector2 down =
            parent ? parent->LocalToWorld().Inverse().MapVector({0, -lowered.distance}) : Vector2(0, -lowered.distance);
        Engine::UI::RectOf(*lowered.icon).SetAnchoredPosition(lowered.restingPosition + down);
    }
}
