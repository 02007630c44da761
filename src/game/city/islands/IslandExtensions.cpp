/*
 * Answers questions about islands from fixed tables, so no scene has to be loaded. Names and
 * display keys are looked up by the island's number after a validity check, and surfaces by the
 * surface's number after a bounds check. Input outside those ranges gives an empty result and not
 * an error.
 */
#include "game/city/islands/IslandExtensions.h"

#include "framework/localization/Localization.h"

namespace WEXA::ExtensionMethods::IslandExtensions {
namespace {

using enum Island;

// Looked up by the number of the island, so the order must match the enum. A key too many does not
// compile, but a missing one leaves a null pointer at the end.
constexpr std::array<const char*, IslandNames.size()> DisplayNameKeys{
    "island_name_mainisland",   "island_name_archipelago",
    "island_name_organic",      "island_name_forest",
    "island_name_luxury",       "island_name_desert",
    "island_name_fertilefield", "battleground_maroon_mountains",
    "island_name_frozenforest", "island_name_versatileviews"};

/// By surface, in the order in which the shop names them.
const std::array<std::vector<Island>, 10> IslandsBySurface{{
    {},
    {BountyBreeze, GoneGreenlands, JungleSlush, LagoonAtoll, RoughRocks, SwampySlopes, VolcanoVitus, ShiveringSnows,
     FreakyFloors},
    {BountyBreeze, GoneGreenlands},
    {BountyBreeze, GoneGreenlands, JungleSlush, LagoonAtoll, SwampySlopes, VolcanoVitus, FreakyFloors},
    {DesertShore, FreakyFloors},
    {JungleSlush},
    {RoughRocks},
    {SwampySlopes, FreakyFloors},
    {VolcanoVitus},
    {ShiveringSnows, FreakyFloors},
}};

} // namespace

std::optional<std::string> GetSceneName(Island island) {
    return IsValid(island) ? std::optional(std::string(NameOf(island))) : std::nullopt;
}

LocalizedString GetDisplayName(Island island) {
    return IsValid(island) ? Localization::Key(DisplayNameKeys.at(static_cast<std::size_t>(island))) : nullptr;
}

std::span<const Island> GetIslands() {
    return AllIslands;
}

std::vector<Island> GetIslandsArray() {
    return {AllIslands.begin(), AllIslands.end()};
}

// The cast turns a negative number into a huge one, so a single comparison catches both ends.
// Number 2 gives two islands, and 10 gives none. The span points into the static table and stays
// usable.
std::span<const Island> IslandsWithElementType(KVBEnums::SurfaceType type) {
    const auto number = static_cast<std::size_t>(type);
    return number < IslandsBySurface.size() ? std::span(IslandsBySurface.at(number)) : std::span<const Island>();
}

} // namespace WEXA::ExtensionMethods::IslandExtensions
