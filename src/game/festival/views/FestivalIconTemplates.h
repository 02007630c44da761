#pragma once

#include "engine/scene/Template.h"
#include "game/world/icons/GridTileIconType.h"

#include <vector>

namespace KVBFestivalSystem {

/// The templates of the festival's tile icons and balloons, for the island's collection of icon templates.
std::vector<std::pair<KVBEnums::GridTileIconType, Engine::Template>> FestivalIconTemplates();

} // namespace KVBFestivalSystem
