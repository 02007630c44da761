#pragma once

#include "game/world/buildings/Building.h"

namespace TALMOEngine {

/// A tree, a rock or the like: a building that needs no construction, and gives way to whatever is forced onto it.
class Scenery : public Building {
public:
    using Building::Building;

protected:
    void OnCreate() override {
        Building::OnCreate();
        SetState(BuildingState::Normal);
    }
};

} // namespace TALMOEngine

/// The scenery of the game's islands.
class KVBScenery final : public TALMOEngine::Scenery {
public:
    using Scenery::Scenery;
};
