#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/scene/Template.h"
#include "game/content/IslandDefinition.h"
#include "game/world/grid/IsometricGrid.h"

class Calvoria;
class KVBBuilding;

/// Sees to it, at every load, that each building that an island starts with stands there once, at its site.
class KVBSpecialBuildingsManager final : public Engine::Component, public TALMOEngine::IGridListener {
public:
    /// The definition must outlive it.
    KVBSpecialBuildingsManager(Calvoria& city, const Content::IslandDefinition& definition);

    void OnGridDeserialized() override;

private:
    /// Whether it built or moved anything, so that what stands must be looked at anew.
    bool Ensure(const Engine::Template& building, TALMOEngine::GridIndex target,
                const std::unordered_map<std::string_view, KVBBuilding*>& standing);
    void Repair(TALMOEngine::GridTile& stray, const Engine::Template& building, TALMOEngine::GridIndex target);

    Handle<Calvoria> _city;
    const Content::IslandDefinition& _definition;
};
