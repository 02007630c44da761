/*
 * Lists the effects as consecutive values from zero, which KVBAudioManager::AddTo counts through
 * until one is undefined. A gap made by an explicit value would end that walk early and leave the
 * later effects without a sound.
 */
#pragma once

namespace KVBEnums {

/// The game's sound effects, named as the baked sounds are.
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

} // namespace KVBEnums
