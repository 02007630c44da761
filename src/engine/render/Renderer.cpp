#include "engine/render/Renderer.h"

#include "base/Immortal.h"
#include "base/Log.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Prefetch.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>

namespace Engine {
namespace {

std::uint64_t nextSerial = 0;
constexpr std::uint32_t Unranked = std::numeric_limits<std::uint32_t>::max();

/// An enabled renderer, with what culling and sorting need of it. They lie side by side, so that a frame can leave out
/// the many that are out of view, and sort the rest, without reading the renderers themselves.
struct Entry {
    Rect bounds;
    Renderer::Key key;
    Renderer* renderer;
    const Object* owner;
    bool isOnScreen;
    /// Whether `bounds` and `key` must be read again.
    bool isStale;
    /// Its place among those in view in the last frame, or `Unranked`.
    std::uint32_t rank = Unranked;
};

std::vector<Entry>& Entries() {
    static Immortal<std::vector<Entry>> entries;
    return *entries;
}

/// A renderer in view, in the order of drawing.
struct Visible {
    Renderer::Key key;
    Renderer* renderer;
    const Object* owner;
    std::uint32_t entry;
};

/// Sorts what is nearly in order by moving each that is not back to its place, unless that takes more than `budget`
/// moves in all. False for a budget spent, with the items still all there but not yet in order.
bool SortNearlySorted(std::span<Visible> items, std::size_t budget) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!(items[i].key < items[i - 1].key))
            continue;
        const Visible item = items[i];
        std::size_t j = i;
        do {
            items[j] = items[j - 1];
            --j;
        } while (j > 0 && item.key < items[j - 1].key);
        items[j] = item;
        if (i - j > budget)
            return false;
        budget -= i - j;
    }
    return true;
}

/// Puts the renderers in view in the order of their keys. From one frame to the next most of them keep their places,
/// so those that were in view are laid out first as they stood, and only those that moved are sorted back in; those
/// that have come into view are sorted apart and merged in.
void SortVisible(std::vector<Visible>& visible, std::size_t lastCount) {
    // Kept from frame to frame, as `visible` is: the last frame's places, then those that have come into view.
    static Immortal<std::vector<Visible>> kept;
    std::vector<Visible>& laidOut = *kept;
    laidOut.assign(lastCount, Visible{{}, nullptr, nullptr, 0});
    for (const Visible& item : visible) {
        const std::uint32_t rank = Entries()[item.entry].rank;
        if (rank < lastCount)
            laidOut[rank] = item;
        else
            laidOut.push_back(item);
    }
    const auto firstNew = std::remove_if(laidOut.begin(), laidOut.begin() + static_cast<std::ptrdiff_t>(lastCount),
                                         [](const Visible& item) { return item.renderer == nullptr; });
    const auto newcomers = laidOut.erase(firstNew, laidOut.begin() + static_cast<std::ptrdiff_t>(lastCount));
    // Each key is unique, since it ends in the renderer's age, so any sort gives the one order.
    const std::span<Visible> stayed(laidOut.begin(), newcomers);
    if (!SortNearlySorted(stayed, 4 * stayed.size() + 64))
        std::ranges::sort(stayed, {}, &Visible::key);
    std::ranges::sort(newcomers, laidOut.end(), {}, &Visible::key);
    visible.clear();
    std::ranges::merge(laidOut.begin(), newcomers, newcomers, laidOut.end(), std::back_inserter(visible), {},
                       &Visible::key, &Visible::key);
    for (std::size_t i = 0; i < visible.size(); ++i)
        Entries()[visible[i].entry].rank = static_cast<std::uint32_t>(i);
}

} // namespace

Renderer::Renderer(Space space) : _space(space), _serial(nextSerial++) {}

void Renderer::SetSortingLayer(int layer) {
    if (std::exchange(_layer, layer) != layer)
        MarkStale();
}

void Renderer::SetSortingOrder(int order) {
    if (std::exchange(_order, order) != order)
        MarkStale();
}

void Renderer::InvalidateBounds() {
    _bounds.reset();
    MarkStale();
}

void Renderer::MarkStale() {
    if (_listing != Unlisted)
        Entries()[_listing].isStale = true;
}

void Renderer::Leave() {
    if (_listing == Unlisted)
        return;
    std::vector<Entry>& entries = Entries();
    entries[_listing] = entries.back();
    entries[_listing].renderer->_listing = _listing;
    entries.pop_back();
    _listing = Unlisted;
}

const Rect& Renderer::Bounds() const {
    // Moves are not reported before the component is created.
    if (!_bounds || !IsCreated())
        _bounds = Owner().LocalToWorld().MapBounds(LocalBounds());
    return *_bounds;
}

void Renderer::OnEnable() {
    _bounds.reset();
    if (_listing == Unlisted) {
        _listing = Entries().size();
        Entries().push_back({{}, {}, this, &Owner(), _space == Space::Screen, true});
    }
}

const DrawList& ComposeFrame() {
    const Camera* camera = Camera::Main();
    const Rect view = camera ? camera->View() : Rect();
    // Kept from frame to frame, so that its room is made once.
    static Immortal<std::vector<Visible>> kept;
    std::vector<Visible>& visible = *kept;
    const std::size_t lastCount = visible.size();
    visible.clear();
    std::vector<Entry>& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        // Its depth changes only with its place, which marks it stale as its bounds do.
        if (std::exchange(entry.isStale, false)) {
            if (!entry.isOnScreen)
                entry.bounds = entry.renderer->Bounds();
            entry.key = entry.renderer->SortKey();
        }
        if (entry.isOnScreen || (camera && entry.bounds.Overlaps(view)))
            visible.push_back({entry.key, entry.renderer, entry.owner, static_cast<std::uint32_t>(i)});
        else if (entry.rank != Unranked)
            entry.rank = Unranked;
    }
    SortVisible(visible, lastCount);

    const auto window = Platform::PixelRect::Nearest(Screen::Bounds());
    const Brush screen{Screen::Flip(), window};
    const Brush world = camera ? screen.Within(camera->ToScreen()) : screen;
    // Kept too, for its room: at the size of a full town's frame the C library would take a fresh list from the system
    // and give it back in every frame.
    static Immortal<DrawList> keptList(Platform::PixelSize{});
    DrawList& list = *keptList;
    list.Restart(window.Size());
    if (camera)
        list.SetBackground(camera->Background());
    list.SetWorldOrigin(world.toWindow.origin);
    const auto draw = [&](std::size_t begin, std::size_t end, const Brush& brush) {
        constexpr std::size_t Ahead = 8;
        for (std::size_t i = begin; i < end; ++i) {
            if (i + Ahead < visible.size()) {
                Prefetch(visible[i + Ahead].renderer, 4 * 64);
                Prefetch(visible[i + Ahead].owner, sizeof(Object));
            }
            Renderer* renderer = visible[i].renderer;
            Log::Guard([&] { renderer->Draw(list, brush.Within(visible[i].owner->LocalToWorld())); });
        }
    };
    // The world is sorted before the screen.
    const auto onScreen = static_cast<std::size_t>(
        std::ranges::partition_point(visible,
                                     [](const Visible& entry) { return std::get<Space>(entry.key) == Space::World; }) -
        visible.begin());
    draw(0, onScreen, world);
    list.EndWorld();
    draw(onScreen, visible.size(), screen);
    return list;
}

} // namespace Engine
