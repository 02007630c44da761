#pragma once

#include "game/content/Island.h"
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
    /// `None` for every island.
    explicit KVBScenery(Settings settings, ::Island island = ::Island::None)
        : Scenery(std::move(settings)), _homeIsland(island) {}

    bool GrowsOn(::Island island) const { return _homeIsland == ::Island::None || _homeIsland == island; }

private:
    ::Island _homeIsland;
};
