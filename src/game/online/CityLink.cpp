#include "game/online/CityLink.h"

#include "game/world/buildings/KVBBuilderManager.h"

namespace CityLink {

void AddStatistics(Platform::HttpFields& form) {
    // TODO(city): the fields from "gold_CashBuildings" to "total_unique_buildings" of KVBGameStats
    if (const KVBBuilderManager* cranes = KVBBuilderManager::InstanceIfAvailable())
        form.emplace_back("cranes", std::to_string(cranes->MaxBuildCount()));
}

void AddProgress(Platform::HttpFields& /*form*/) {
    // TODO(city): the fields from "xp" to "minutesplayed" of KVBGameState
}

void RaiseCranesTo(int count) {
    KVBBuilderManager* cranes = KVBBuilderManager::InstanceIfAvailable();
    if (!cranes)
        Log::Error("Received undelivered B-value of {0}, but we have no Builder Manager.", count);
    else if (count > cranes->MaxBuildCount())
        cranes->AddCranes(count - cranes->MaxBuildCount(), false);
}

} // namespace CityLink
