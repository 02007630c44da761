#pragma once

namespace KVBEnums {

/// The lines that a building's popup can show.
enum class BuildingProperty {
    People,
    Employees,
    Profit,
    ProfitXp,
    TimeUntilProfit,
    Happiness,
    ConstructionXp,
    FestivalProfit,
    FestivalBoostableTimeUntilProfit,
    FestivalBoostedTimeUntilProfit,
};

} // namespace KVBEnums
