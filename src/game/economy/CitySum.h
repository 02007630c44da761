#pragma once

#include <array>
#include <string_view>

/// A figure that every island keeps, and that the game state adds up over all of them.
struct CitySum {
    std::string_view islandKey;
    std::string_view globalKey;
};

namespace CitySums {

inline constexpr CitySum Happiness{"Happiness", "GlobalHappiness"};
inline constexpr CitySum Housing{"Housing", "GlobalHousing"};
inline constexpr CitySum Population{"Population", "GlobalPopulation"};
inline constexpr CitySum Jobs{"Jobs", "GlobalJobs"};
inline constexpr CitySum Employees{"Employees", "GlobalEmployees"};

inline constexpr std::array All{Happiness, Housing, Population, Jobs, Employees};

} // namespace CitySums
