#pragma once

#include "game/city/buildings/KVBBuilding.h"

/// Gives a building's object, which has its tile already, the class for its kind and that class's companions.
KVBBuilding& AddBuildingOfKind(Engine::Object& object, TALMOEngine::Building::Settings settings,
                               const Content::BuildingDefinition& definition);
