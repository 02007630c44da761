#pragma once

#include "engine/scene/Scene.h"

namespace App {

/// The statistics and the game state, which nearly everything else in the game scene reads.
void AddEconomy(Engine::Scene& scene);

} // namespace App
