#pragma once

// Makes the templates of what stands on a grid out of their definitions.

#include "game/content/BuildingDefinition.h"
#include "game/content/WorldPieces.h"
#include "game/world/buildings/Building.h"

namespace TileTemplates {

/// Gives an object a sprite and a `GridTile` that draws with it.
TALMOEngine::GridTile& AddTile(Engine::Object& object, std::string_view sprite,
                               TALMOEngine::GridTile::Settings settings);
/// Lets the outline of the object's sprite take taps.
void AddTapArea(Engine::Object& object);
/// Gives an object all that a building has but the `Building` itself, and gives the settings for that.
TALMOEngine::Building::Settings AddBuildingParts(Engine::Object& object, const Content::BuildingDefinition& definition);

/// Without the currencies whose amount is 0.
TALMOEngine::Currencies ToCurrencies(const Content::Amounts& amounts);

Engine::Template MakeScaffold(TALMOEngine::GridSize size);
/// The definitions must outlive these two.
Engine::Template MakeBuilding(const Content::BuildingDefinition& definition);
Engine::Template MakeScenery(const Content::SceneryDefinition& definition);

} // namespace TileTemplates
