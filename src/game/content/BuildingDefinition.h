#pragma once

#include "game/content/CellMap.h"
#include "game/content/Island.h"
#include "game/content/TomlValue.h"

namespace Content {

enum class BuildingKind { Residential, Commercial, Community, Decoration, Port, Unlock, Festival };

/// A price or a profit. A currency whose amount is 0 is not part of it, and must stay out of a bag made from it.
struct Amounts {
    int cash = 0;
    int gold = 0;
    int xp = 0;

    friend bool operator==(Amounts, Amounts) = default;
};

/// All that the template of one building is made from. Times are in game seconds.
struct BuildingDefinition {
    /// The template's name, and so a key in saves.
    std::string name;
    BuildingKind kind = BuildingKind::Decoration;
    /// The localization key of its name.
    std::string stringReference;
    /// Its pivot is the footprint's bottom corner.
    std::string sprite;
    /// Where smoke rises, in world units from the pivot of the unmirrored sprite.
    std::vector<Vector2> smoke;
    /// Whether the chimneys stand on what rises by a storey at the last look.
    bool chimneysRise = false;

    int gridSizeU = 1;
    int gridSizeV = 1;
    KVBEnums::SurfaceType requiredGridType = KVBEnums::SurfaceType::None;
    bool canMirror = true;
    bool checkForRoad = true;
    bool movable = true;
    bool destructible = true;

    Amounts initialPurchasePrice;
    /// The player levels at which one more copy can be had for cash; empty for no limit.
    std::vector<int> unlockLevels;
    int maxFacilities = 0;
    int goldCostAtMax = 0;
    int instantGoldCost = 0;
    /// How many may stand at once; negative for any number.
    int strictMax = -1;
    bool rewardedBuilding = false;

    int constructionTime = 0;
    int constructionCranes = 1;
    Amounts constructionXP;
    int demolishTime = 0;

    int initialLevel = 0;
    int maximumLevel = 10;
    int upgradeCranes = 1;
    Amounts baseUpgradeCost;

    /// Stands on its island from the start. Its cell, vehicle and route are in that island's `sites`.
    bool activatable = false;
    int activationTime = 0;
    Amounts activationCost;
    /// `None` for a building that belongs to no one island.
    Island island = Island::None;
    Island unlocksIsland = Island::None;

    int baseHappinessValue = 0;
    int maxPeopleBaseValue = 0;
    int maxEmployeesBaseValue = 0;
    int profitTime = 0;
    Amounts baseProfitCurrencies;
};

/// Reads one entry of a buildings file; throws `ContentError` for whatever would break the game's rules.
BuildingDefinition ReadBuilding(const TomlValue& entry);

/// A building's levels after the first (or after its activation) fall into this many spans, each of which the baker
/// gives a grander look than the one before.
inline constexpr int LaterLooks = 3;

/// The sprite of a building at a level: "buildings/Cottage", and from its first upgrade on "buildings/Cottage/look1"
/// to "buildings/Cottage/look3", each for a span of its levels.
std::string SpriteAtLevel(const BuildingDefinition& building, int level);

/// How far its chimneys have risen at a level, in world units: at the last look its blocks gain a storey.
Vector2 ChimneyRiseAtLevel(const BuildingDefinition& building, int level);

} // namespace Content
