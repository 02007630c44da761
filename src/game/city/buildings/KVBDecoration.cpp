/*
 * Adds happiness to the common property list and info text of a building.
 */
#include "game/city/buildings/KVBDecoration.h"

#include "game/city/buildings/InfoLines.h"

std::vector<KVBEnums::BuildingProperty> KVBDecoration::ShownProperties() const {
    std::vector<KVBEnums::BuildingProperty> properties = KVBBuilding::ShownProperties();
    properties.push_back(KVBEnums::BuildingProperty::Happiness);
    return properties;
}

LocalizedString KVBDecoration::InfoText() const {
    using namespace InfoLines;
    if (State() == BuildingState::Preview)
        return Lines({KVBBuilding::InfoText(), Counting("happiness_points", BaseHappinessValue())});
    // The present happiness shows only while the building stands idle; during work the common text
    // with its countdown takes over.
    return State() == BuildingState::Normal && !IsUpgrading() ? Counting("happiness_points", Happiness())
                                                              : KVBBuilding::InfoText();
}
