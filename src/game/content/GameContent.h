#pragma once

// The content that the game ships with. Each part is read when it is first asked for, and kept for good.

#include "game/content/BuildingCatalogue.h"
#include "game/content/IslandDefinition.h"
#include "game/content/WorldPieces.h"

namespace Content {

/// The `ReadFile` of the baked content.
std::string ReadBaked(const std::string& path);

const BuildingCatalogue& Buildings();
const WorldPieces& Pieces();
const IslandDefinition& IslandOf(Island island);

} // namespace Content
