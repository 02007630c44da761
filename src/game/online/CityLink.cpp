#include "game/online/CityLink.h"

namespace CityLink {

void AddStatistics(Platform::HttpFields& /*form*/) {
    // TODO(city): the fields from "gold_CashBuildings" to "total_unique_buildings" of KVBGameStats, and "cranes"
}

void AddProgress(Platform::HttpFields& /*form*/) {
    // TODO(city): the fields from "xp" to "minutesplayed" of KVBGameState
}

void RaiseCranesTo(int /*count*/) {
    // TODO(city): KVBBuilderManager::AddCranes for the whole difference in one call
}

} // namespace CityLink
