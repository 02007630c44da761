#pragma once

#include "engine/scene/Template.h"
#include "game/content/WorldPieces.h"

/// Makes the templates of ways and of what moves out of their definitions, which must outlive them.
namespace TrafficTemplates {

/// Each has a `GridTile` and a `Road`. One that can be drawn over another kind refers to their crossing.
std::vector<Engine::Template> MakeRoads(const Content::WorldPieces& pieces);
Engine::Template MakeVehicle(const Content::VehicleDefinition& definition);
/// It has a `PathFollowingVehicle`, which is a helicopter if the definition has blades.
Engine::Template MakePathVehicle(const Content::PathVehicleDefinition& definition);

} // namespace TrafficTemplates
