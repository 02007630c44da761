#pragma once

#include "base/Handle.h"
#include "framework/localization/LocalizedString.h"
#include "game/content/SurfaceType.h"
#include "game/shop/ShopType.h"

#include <vector>

class KVBBuilding;

/// The buildings of one tab of the shop, as prototypes: rewards, then what can be bought, then what later levels bring.
/// One that can be bought now, and again at a later level, is there twice.
struct BuildingShelf {
    /// Of the island that is loaded.
    static BuildingShelf For(KVBEnums::ShopType type);
    /// Leaves out what the player can never buy, or has as many of as there can be.
    static BuildingShelf FilterAndSortLockedBuildings(const std::vector<Handle<KVBBuilding>>& buildings);

    /// Why nothing that needs that surface can be built on this island, for the player; none if something can.
    static LocalizedString ObstacleFor(KVBEnums::SurfaceType surface);

    std::vector<Handle<KVBBuilding>> buildings;
    int firstLockedIndex = 0;
};
