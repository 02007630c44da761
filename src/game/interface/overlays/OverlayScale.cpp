#include "game/interface/overlays/OverlayScale.h"

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace OverlayScale {

float WorldUnitsPerInterfaceUnit() {
    const Engine::Camera* camera = Engine::Camera::Main();
    const float height = Engine::Screen::Size().y;
    if (!camera || height <= 0)
        return 1;
    const std::vector<Engine::UI::Canvas*> canvases = Engine::UI::Canvas::FrontToBack();
    const auto screen = std::ranges::find(canvases, Engine::Space::Screen, &Engine::UI::Canvas::DrawSpace);
    // A canvas that fits the window, as one without a scaler does.
    const float pixelsPerUnit = screen != canvases.end()
                                    ? (*screen)->ScaleFactor()
                                    : std::min(Engine::Screen::Size().x / Engine::UI::Canvas::ReferenceSize.x,
                                               height / Engine::UI::Canvas::ReferenceSize.y);
    return 2 * camera->OrthographicSize() / height * pixelsPerUnit;
}

} // namespace OverlayScale
