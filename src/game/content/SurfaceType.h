#pragma once

#include <array>
#include <string_view>

namespace KVBEnums {

/// What a cell is made of, or what a tile needs under it; the last two are only ever needs.
enum class SurfaceType {
    None,
    Grass,
    Beach,
    Water,
    Desert,
    Jungle,
    Rock,
    Soil,
    Canyon,
    Snow,
    AnyTypeOfLand,
    AnyTypeOfLandOrBeach,
};

/// By value, as content files spell them.
inline constexpr std::array<std::string_view, 12> SurfaceTypeNames{
    "None", "Grass", "Beach",  "Water", "Desert",        "Jungle",
    "Rock", "Soil",  "Canyon", "Snow",  "AnyTypeOfLand", "AnyTypeOfLandOrBeach"};

constexpr std::string_view NameOf(SurfaceType type) {
    return SurfaceTypeNames.at(static_cast<std::size_t>(type));
}

constexpr bool IsLandOrBeach(SurfaceType type) {
    return type > SurfaceType::None && type != SurfaceType::Water;
}

constexpr bool IsLand(SurfaceType type) {
    return IsLandOrBeach(type) && type != SurfaceType::Beach;
}

} // namespace KVBEnums
