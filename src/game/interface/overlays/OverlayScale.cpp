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
    // The frontmost screen canvas, found without sorting them all: every overlay's tap area asks in every frame.
    const Engine::UI::Canvas* screen = nullptr;
    for (const Engine::UI::Canvas* canvas : Engine::Roster<Engine::UI::Canvas>::All())
        if (canvas->DrawSpace() == Engine::Space::Screen && (!screen || canvas->SortKey() > screen->SortKey()))
            screen = canvas;
    // A canvas that fits the window, as one without a scaler does.
    const float pixelsPerUnit = screen ? screen->ScaleFactor()
                                       : std::min(Engine::Screen::Size().x / Engine::UI::Canvas::ReferenceSize.x,
                                                  height / Engine::UI::Canvas::ReferenceSize.y);
    return 2 * camera->OrthographicSize() / height * pixelsPerUnit;
}

} // namespace OverlayScale
