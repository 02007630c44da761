#pragma once

#include "bake/terrain/IslandSource.h"
#include "game/content/WorldPieces.h"

namespace Bake::Worldmap {

/// An island in miniature: its true outline, with cliffs, trees and landmarks far larger than life.
Sprite PaintPortrait(const Terrain::IslandSource& island, const std::vector<Content::SceneryDefinition>& scenery,
                     const SpriteLibrary& library);

} // namespace Bake::Worldmap
