#pragma once

#include "engine/scene/Scene.h"
#include "game/content/IslandDefinition.h"

namespace TALMOEngine {
class IsometricIsland;
}

/// What the islands' scenes are made of, and what they need in the game scene.
namespace App {

/// One for each island, under its name.
void RegisterIslandScenes();
/// The templates, the cranes and the input, which outlast any one island.
void AddWorldManagers(Engine::Scene& scene);

// Parts of an island's scene. They need its camera and its grid.

void AddTerrain(TALMOEngine::IsometricIsland& island, const Content::IslandDefinition& definition);
void AddGifts(TALMOEngine::IsometricIsland& island, const Content::IslandDefinition& definition);
void AddSky(TALMOEngine::IsometricIsland& island, const Content::IslandDefinition& definition);

} // namespace App
