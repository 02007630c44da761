#include "engine/render/Renderer.h"

#include "base/Log.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

std::uint64_t nextSerial = 0;
/// How many quads the last frame had; the next one will have about as many.
std::size_t lastQuadCount = 0;

} // namespace

Renderer::Renderer(Space space) : _space(space), _serial(nextSerial++) {}

const Rect& Renderer::Bounds() const {
    // Moves are not reported before the component is created.
    if (!_bounds || !IsCreated())
        _bounds = Owner().LocalToWorld().MapBounds(LocalBounds());
    return *_bounds;
}

void Renderer::OnEnable() {
    InvalidateBounds();
    _seat.Take(*this);
}

DrawList ComposeFrame() {
    const Camera* camera = Camera::Main();
    const Rect view = camera ? camera->View() : Rect();
    std::vector<std::pair<decltype(std::declval<Renderer>().SortKey()), Renderer*>> visible;
    for (Renderer* renderer : Roster<Renderer>::All())
        if (renderer->DrawSpace() == Space::Screen || (camera && renderer->Bounds().Overlaps(view)))
            visible.emplace_back(renderer->SortKey(), renderer);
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
