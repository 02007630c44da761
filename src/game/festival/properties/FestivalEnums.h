#pragma once

#include <cstdint>

namespace KVBFestivalSystem {

/// Who of the festival's people speaks or asks. Saved as numbers.
enum class FestivalCharacterType : std::int32_t {
    CratesManager = 0,
    FestivalManager = 1,
    RecruitmentManager = 2,
    EnergyManager = 3,
};

/// The four attractions of the festival grounds.
enum class FestivalBuildingChildType : std::int32_t {
    Attraction1 = 0,
    Attraction2 = 1,
    Attraction3 = 2,
    Attraction4 = 3
};

/// The unit in which a notification states a time.
enum class TimeUnitType : std::int32_t { None = 0, Days = 1, Hours = 2, Minutes = 3, Seconds = 4 };

} // namespace KVBFestivalSystem
