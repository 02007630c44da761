#pragma once

#include "engine/scene/Scene.h"

namespace App {

/// The interface of the city's scene: the overlays, the HUD, every popup, and the currencies that fly over them all.
void AddScreens(Engine::Scene& scene);

} // namespace App
