#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// The ten islands. The values are stored in saves.
enum class Island {
    None = -1,
    GoneGreenlands,
    BountyBreeze,
    DesertShore,
    JungleSlush,
    RoughRocks,
    LagoonAtoll,
    SwampySlopes,
    VolcanoVitus,
    ShiveringSnows,
    FreakyFloors,
    Count,
};

/// By value. An island's scene, its files and its saved records all go by this name.
inline constexpr std::array<std::string_view, static_cast<std::size_t>(Island::Count)> IslandNames{
    "GoneGreenlands", "BountyBreeze", "DesertShore",  "JungleSlush",    "RoughRocks",
    "LagoonAtoll",    "SwampySlopes", "VolcanoVitus", "ShiveringSnows", "FreakyFloors"};

/// Only for one of the ten.
constexpr std::string_view NameOf(Island island) {
    return IslandNames.at(static_cast<std::size_t>(island));
}

constexpr bool IsOneOfTheTen(Island island) {
    return island > Island::None && island < Island::Count;
}

inline constexpr auto AllIslands = [] {
    std::array<Island, IslandNames.size()> islands{};
    for (std::size_t index = 0; index < islands.size(); ++index)
        islands[index] = static_cast<Island>(index);
    return islands;
}();
