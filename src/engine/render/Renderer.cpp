#include "engine/render/Renderer.h"

#include "base/Immortal.h"
#include "base/Log.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

std::uint64_t nextSerial = 0;
/// How many quads the last frame had; the next one will have about as many.
std::size_t lastQuadCount = 0;

/// An enabled renderer, with what culling needs of it. They lie side by side, so that a frame can leave out the many
/// that are out of view without reading the renderers themselves.
struct Entry {
    Rect bounds;
    Renderer* renderer;
    bool isOnScreen;
    /// Whether `bounds` must be read again.
    bool isStale;
};

std::vector<Entry>& Entries() {
    static Immortal<std::vector<Entry>> entries;
    return *entries;
}

} // namespace

Renderer::Renderer(Space space) : _space(space), _serial(nextSerial++) {}

void Renderer::InvalidateBounds() {
    _bounds.reset();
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
        Entries().push_back({{}, this, _space == Space::Screen, true});
    }
}

DrawList ComposeFrame() {
    const Camera* camera = Camera::Main();
    const Rect view = camera ? camera->View() : Rect();
    std::vector<std::pair<decltype(std::declval<Renderer>().SortKey()), Renderer*>> visible;
    for (Entry& entry : Entries()) {
        if (!entry.isOnScreen && std::exchange(entry.isStale, false))
            entry.bounds = entry.renderer->Bounds();
        if (entry.isOnScreen || (camera && entry.bounds.Overlaps(view)))
            visible.emplace_back(entry.renderer->SortKey(), entry.renderer);
    }
    std::ranges::sort(visible);

    const auto window = Platform::PixelRect::Nearest(Screen::Bounds());
    const Brush screen{Screen::Flip(), window};
    const Brush world = camera ? screen.Within(camera->ToScreen()) : screen;
    DrawList list(window.Size(), lastQuadCount + lastQuadCount / 8);
    if (camera)
        list.SetBackground(camera->Background());
    list.SetWorldOrigin(world.toWindow.origin);
    const auto draw = [&](const auto& renderers, const Brush& brush) {
        for (Renderer* renderer : renderers | std::views::values)
            Log::Guard([&] { renderer->Draw(list, brush.Within(renderer->Owner().LocalToWorld())); });
    };
    // The world is sorted before the screen.
    const auto onScreen = std::ranges::partition_point(
        visible, [](const auto& entry) { return entry.second->DrawSpace() == Space::World; });
    draw(std::ranges::subrange(visible.begin(), onScreen), world);
    list.EndWorld();
    draw(std::ranges::subrange(onScreen, visible.end()), screen);
    lastQuadCount = list.Frame().quads.size();
    return list;
}

} // namespace Engine
