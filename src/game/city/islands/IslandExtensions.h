#pragma once

#include "framework/localization/LocalizedString.h"
#include "game/content/Island.h"
#include "game/content/SurfaceType.h"

#include <optional>
#include <span>

/// What is known of the islands without loading any.
namespace WEXA::ExtensionMethods::IslandExtensions {

constexpr bool IsValid(Island island) {
    return island > Island::None && island < Island::Count;
}
/// Whether it may be shown and offered.
constexpr bool IsAvailable(Island island) {
    return IsValid(island);
}
/// -1 for one that is not valid, and `None` for an index that is not.
constexpr int GetIndex(Island island) {
    return IsValid(island) ? static_cast<int>(island) : -1;
}
constexpr Island GetIsland(int index) {
    return IsValid(static_cast<Island>(index)) ? static_cast<Island>(index) : Island::None;
}

/// These two give nothing for one that is not valid.
std::optional<std::string> GetSceneName(Island island);
LocalizedString GetDisplayName(Island island);

std::span<const Island> GetIslands();
std::vector<Island> GetIslandsArray();
/// Those that have cells of a surface; none for what is only ever a need, such as any type of land.
std::span<const Island> IslandsWithElementType(KVBEnums::SurfaceType type);

} // namespace WEXA::ExtensionMethods::IslandExtensions

namespace IslandExtensions = WEXA::ExtensionMethods::IslandExtensions;
