#pragma once

#include <array>
#include <string_view>

namespace KVBEnums {

/// The game's sound effects.
enum class Clip {
    LevelUp,
    PlaceBuilding,
    PlaceRoad,
    ButtonClick,
    QuestComplete,
    Demolish,
    Speedup,
    UpgradeBuilding,
    CollectXP,
    LiftBuilding,
    DropBuilding,
    MoveBuilding,
    NewBuilding,
    FlipBuilding,
    SceneryDestroy,
    ChestAppear,
    ChestHitFloor,
    ChestCoins,
    ChestClose,
    ChestDisappear,
    ChestCollect,
    Woosh,
    ToWorldMap,
    ToIsland,
    PopupOpen,
    PopupClose,
    IAPCompleted,
    CollectCoinsCash,
    ToggleClick,
    ConstructionFinished,
    CoinsCashSpent,
    ChestHitWater,
    CollectEnergy,
    CollectFood,
    CollectToken,
    CollectVolunteer
};

/// In the order of the enumeration. They are also the names of the baked sounds.
inline constexpr auto ClipNames = std::to_array<std::string_view>(
    {"LevelUp",         "PlaceBuilding", "PlaceRoad",        "ButtonClick",  "QuestComplete",
     "Demolish",        "Speedup",       "UpgradeBuilding",  "CollectXP",    "LiftBuilding",
     "DropBuilding",    "MoveBuilding",  "NewBuilding",      "FlipBuilding", "SceneryDestroy",
     "ChestAppear",     "ChestHitFloor", "ChestCoins",       "ChestClose",   "ChestDisappear",
     "ChestCollect",    "Woosh",         "ToWorldMap",       "ToIsland",     "PopupOpen",
     "PopupClose",      "IAPCompleted",  "CollectCoinsCash", "ToggleClick",  "ConstructionFinished",
     "CoinsCashSpent",  "ChestHitWater", "CollectEnergy",    "CollectFood",  "CollectToken",
     "CollectVolunteer"});
static_assert(ClipNames.size() == static_cast<std::size_t>(Clip::CollectVolunteer) + 1);

constexpr std::string_view NameOf(Clip clip) {
    return ClipNames.at(static_cast<std::size_t>(clip));
}

} // namespace KVBEnums
