#pragma once

// The parts of an island's scene that are only there to be looked at, and its ways with their traffic.

#include "game/content/IslandDefinition.h"

namespace TALMOEngine {
class IsometricIsland;
}

namespace App {

/// Each needs the island's camera and grid to be among its parts already.
void AddTerrain(TALMOEngine::IsometricIsland& island, const Content::IslandDefinition& definition);
void AddSky(TALMOEngine::IsometricIsland& island, const Content::IslandDefinition& definition);
void AddRoadsAndTraffic(TALMOEngine::IsometricIsland& island);

} // namespace App
