#pragma once

#include "engine/scene/Scene.h"

class ScreenStack;

namespace App {

/// After the game state, and before the screens that show them.
void AddQuests(Engine::Scene& scene);
void AddProgressionPopups(ScreenStack& screens);
/// The tutorial over the screens, and the advisor and the daily rewards.
void AddGuidance(Engine::Scene& scene, ScreenStack& screens);

} // namespace App
