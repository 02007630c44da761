#pragma once

#include "engine/scene/Scene.h"

class ScreenStack;

namespace App {

/// The festival's characters and pictures, which every festival screen and view looks up.
void AddFestivalAssets(Engine::Scene& scene);
/// The festival popup with its tabs, and the festival's smaller popups.
void AddFestivalPopups(ScreenStack& screens);

} // namespace App
