#include "game/interface/overlays/OverlayScale.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace OverlayScale {
namespace {

/// The screen pixels of one unit of the frontmost screen canvas, found without sorting them all.
float PixelsPerInterfaceUnit(Vector2 screen) {
    const Engine::UI::Canvas* front = nullptr;
    for (const Engine::UI::Canvas* canvas : Engine::Roster<Engine::UI::Canvas>::All())
        if (canvas->DrawSpace() == Engine::Space::Screen && (!front || canvas->SortKey() > front->SortKey()))
            front = canvas;
    // A canvas that fits the window, as one without a scaler does.
    return front ? front->ScaleFactor()
                 : std::min(screen.x / Engine::UI::Canvas::ReferenceSize.x,
                            screen.y / Engine::UI::Canvas::ReferenceSize.y);
}

} // namespace

float WorldUnitsPerInterfaceUnit() {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Vector2 screen = Engine::Screen::Size();
    if (!camera || screen.y <= 0)
        return 1;
    // Every overlay's tap area asks in every frame, and the canvases are all visited to answer: the answer is kept for
    // the frame, while the screen and the number of canvases stay the same.
    struct Kept {
        std::int64_t frame = -1;
        Vector2 screen;
        std::size_t canvases = 0;
        float pixelsPerUnit = 1;
    };
    static Kept kept;
    const std::size_t canvases = Engine::Roster<Engine::UI::Canvas>::All().size();
    if (kept.frame != Engine::Time::FrameCount() || kept.screen != screen || kept.canvases != canvases)
        kept = {Engine::Time::FrameCount(), screen, canvases, PixelsPerInterfaceUnit(screen)};
    return 2 * camera->OrthographicSize() / screen.y * kept.pixelsPerUnit;
}

} // namespace OverlayScale
