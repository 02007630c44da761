/*
 * Sets up the statistics, the game state and the inventory of reward buildings, in that order. The
 * opening balance and the first islands come from a content file, so they can be changed without
 * touching this code.
 */
#include "app/scenes/Economy.h"

#include "game/content/GameContent.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBRewardBuildingInventory.h"
#include "game/economy/stats/KVBGameStats.h"

namespace App {
namespace {

using TALMOEngine::Currencies;
using TALMOEngine::Serializing;

// Names the keys that the file may hold before any is read. Each entry under islands must be one
// of IslandNames, and the unlocks keep the file's order.
KVBGameState::Settings LoadNewGame() {
    const auto file = Content::TomlValue::Load(Content::ReadBaked, "new_game.toml");
    file.AllowOnly({"cash", "gold", "islands"});
    KVBGameState::Settings settings{
        .InitialBalance = {{Currencies::Cash, file["cash"].Int()}, {Currencies::Gold, file["gold"].Int()}}};
    for (const Content::TomlValue& island : file["islands"].Items())
        settings.initialIslandUnlocks.push_back(island.OneOf<Island>(IslandNames));
    return settings;
}

} // namespace

void AddEconomy(Engine::Scene& scene) {
    Engine::Object& stats = scene.AddObject("GameStats");
    stats.Add<KVBGameStats>();
    // Read only, so the statistics take values from this record but do not write back to it.
    stats.Add<Serializing>("Session", TALMO::Storage::StorageLifecycle::Game, Serializing::Access::ReadOnly);
    scene.AddObject("GameState").Add<KVBGameState>(LoadNewGame());

    Engine::Object& rewards = scene.AddObject("RewardBuildings");
    rewards.Add<KVBRewardBuildingInventory>();
    rewards.Add<Serializing>("RewardBuildingInventory");
}

} // namespace App
