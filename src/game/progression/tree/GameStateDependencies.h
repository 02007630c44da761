#pragma once

#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/progression/tree/StateDependency.h"

/// The conditions that quests are made of.
namespace Engine::DependencyTree {

using GameStateDependency = AbstractStateDependency<KVBGameState>;
using GameStatsDependency = AbstractStateDependency<KVBGameStats>;
using DailyGameStateDependency = DailyAbstractStateDependency<KVBGameState>;
using DailyGameStatsDependency = DailyAbstractStateDependency<KVBGameStats>;

} // namespace Engine::DependencyTree
