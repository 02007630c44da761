#include "app/Start.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace App {

void Start() {
    Engine::Scenes::Register("First", [](Engine::Scene& scene) {
        scene.AddObject("Camera").Add<Engine::Camera>(360.0f, Color::FromRgb(0x1E8FC4));
    });
    Engine::Scenes::Load("First");
}

} // namespace App
