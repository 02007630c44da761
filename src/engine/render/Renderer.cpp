#include "engine/render/Renderer.h"

#include "base/Immortal.h"
#include "base/Log.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Prefetch.h"

namespace Engine {
namespace {

std::uint64_t nextSerial = 0;
/// How many quads the last frame had; the next one will have about as many.
std::size_t lastQuadCount = 0;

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
};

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

DrawList ComposeFrame() {
    const Camera* camera = Camera::Main();
    const Rect view = camera ? camera->View() : Rect();
    // Kept from frame to frame, so that its room is made once.
    static Immortal<std::vector<Visible>> kept;
    std::vector<Visible>& visible = *kept;
    visible.clear();
    for (Entry& entry : Entries()) {
        // Its depth changes only with its place, which marks it stale as its bounds do.
        if (std::exchange(entry.isStale, false)) {
            if (!entry.isOnScreen)
                entry.bounds = entry.renderer->Bounds();
            entry.key = entry.renderer->SortKey();
        }
        if (entry.isOnScreen || (camera && entry.bounds.Overlaps(view)))
            visible.push_back({entry.key, entry.renderer, entry.owner});
    }
    // Each key is unique, since it ends in the renderer's age.
    std::ranges::sort(visible, {}, &Visible::key);

    const auto window = Platform::PixelRect::Nearest(Screen::Bounds());
    const Brush screen{Screen::Flip(), window};
    const Brush world = camera ? screen.Within(camera->ToScreen()) : screen;
    DrawList list(window.Size(), lastQuadCount + lastQuadCount / 8);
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
    lastQuadCount = list.Frame().quads.size();
    return list;
}

} // namespace Engine
