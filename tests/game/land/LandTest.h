/*
 * Gives the land tests direct access to the running game and to the steps they repeat, such as
 * travelling, granting land and building. The accessors go through the game's singletons at each
 * call and so follow the island that is current. They do not check for null: a city must be loaded
 * first. References and pointers taken from one island should not be kept across GoTo or Reload.
 */
#pragma once

#include "../interface/CityTest.h"
#include "framework/storage/Storage.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/city/islands/Calvoria.h"
#include "game/city/islands/KVBIslandsManager.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/grid/ObjectTemplateManager.h"

/// Short ways to the parts of the running game.
namespace Land {

using TALMOEngine::Currencies;
using TALMOEngine::GridIndex;

inline KVBGameState& GameState() {
    return *KVBGameState::Instance();
}
inline TALMOEngine::IsometricIsland& Root() {
    return Calvoria::Current()->IsometricIsland();
}
inline KVBExpansions& Expansions() {
    return Calvoria::Current()->Expansions();
}
inline Save::Dictionary& Saved() {
    return TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
}
inline int Balance(std::string_view currency) {
    // Converts to a 32-bit integer, so it suits amounts within that range.
    return GameState().Balance().GetValue(currency).ToInt32();
}
inline void MakeRich() {
    GameState().GiveCurrencies({{Currencies::Cash, 100'000'000}, {Currencies::Gold, 1000}});
}
inline Engine::Template TemplateOf(std::string_view name) {
    return TALMOEngine::ObjectTemplateManager::Instance()->GetTemplateWithName(name);
}

/// The buildings of that name on the island.
template <class Kind = KVBBuilding>
std::vector<Kind*> All(std::string_view name) {
    // The pointers are not owned, and the list is empty when nothing has that exact name.
    std::vector<Kind*> found = Root().Grid().Owner().GetAllInChildren<Kind>();
    std::erase_if(found, [&](const Kind* building) { return building->CachedName() != name; });
    return found;
}

/// Opens a block for nothing, wherever it lies.
inline void Grant(ExpansionBlock& block) {
    // Lifts the block's own condition first. A block that is already open is left alone, and the
    // empty price makes the unlocking free.
    block.SetCanUnlock(true);
    if (!block.Unlocked())
        Expansions().UnlockBlock(block, {});
}

inline void GoTo(Support::HeadlessEngine& engine, Island island) {
    KVBIslandsManager::Instance()->LoadIsland(island);
    // Gives the new island a few frames to come up before anyone looks at it.
    engine.Step(4);
}

/// Leaves the home island and comes back to it.
inline void Reload(Support::HeadlessEngine& engine) {
    // The detour is needed because loading the current island is refused. It also marks
    // DesertShore as visited.
    GoTo(engine, Island::DesertShore);
    GoTo(engine, Island::GoneGreenlands);
}

/// Begins a building on the first spot of owned land that takes it.
inline KVBBuilding& Build(std::string_view name) {
    auto& building = TemplateOf(name).Instantiate<KVBBuilding>(&Root().Grid().Owner());
    building.Tile().SetStatus(TALMOEngine::GridTile::Status::Preview);
    // Tries the cells in grid order until one accepts the building, so the spot depends on what is
    // already built.
    for (const TALMOEngine::GridElement& cell : Root().Grid().Elements())
        if (Root().Builder().BuildAt(building.Tile(), cell.Index(), false, false))
            return building;
    throw Error("There is no room.");
}

} // namespace Land
