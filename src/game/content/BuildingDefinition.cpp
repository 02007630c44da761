#include "game/content/BuildingDefinition.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <limits>

namespace Content {
namespace {

using KVBEnums::SurfaceType;

constexpr std::array<std::string_view, 7> KindNames{"Residential", "Commercial", "Community", "Decoration",
                                                    "Port",        "Unlock",     "Festival"};
constexpr int Most = std::numeric_limits<int>::max();
constexpr int LastPlayerLevel = 99;
/// The tables of upgrade prices and times end here.
constexpr int HighestUpgrade = 20;
/// The last upgrade's time is worked out as 3751 times this, in 32 bits.
constexpr int LongestTime = 571'999;
/// There are scaffolds up to this size.
constexpr int LargestSize = 5;
/// How high a point of a model is drawn above the ground, for each unit up.
constexpr float RisePerUnit = 6.124f;
/// What the baker adds to the blocks of a building at its last look, in units of its model.
constexpr float StoreyOfTheLastLook = 3.6f;

/// A building's look at a level, from 0 for its model as written to `LaterLooks`.
int LookAtLevel(const BuildingDefinition& building, int level) {
    // An activation is not shown as a level, and so brings no new look.
    const int first = building.activatable ? 1 : 0;
    const int levels = building.maximumLevel - first;
    const int shown = std::min(level, building.maximumLevel) - first;
    // Rounded up, so that the first upgrade shows already.
    return levels <= 0 || shown <= 0 ? 0 : (LaterLooks * shown + levels - 1) / levels;
}

int IntOr(const TomlValue& table, std::string_view key, int fallback, int min, int max = Most) {
    const TomlValue* value = table.Find(key);
    return value ? value->Int(min, max) : fallback;
}

/// From a text such as "45s", "20m" or "1h30m".
int ReadSeconds(const TomlValue& value, int least) {
    const std::string& text = value.String();
    std::int64_t seconds = 0;
    const char *at = text.data(), *const end = at + text.size();
    do {
        std::uint16_t count = 0;
        const auto [unit, error] = std::from_chars(at, end, count);
        if (error != std::errc() || (*unit != 'h' && *unit != 'm' && *unit != 's'))
            value.Fail(fmt::format("'{}' must be a time such as \"45s\" or \"1h30m\"", value.Key()));
        seconds += count * (*unit == 'h' ? 3600 : *unit == 'm' ? 60 : 1);
        at = unit + 1;
    } while (at != end);
    if (seconds < least || seconds > LongestTime)
        value.Fail(fmt::format("'{}' must be from {} to {} seconds", value.Key(), least, LongestTime));
    return static_cast<int>(seconds);
}

Amounts ReadAmounts(const TomlValue& value) {
    value.AllowOnly({"Cash", "Gold", "XP"});
    return {IntOr(value, "Cash", 0, 1), IntOr(value, "Gold", 0, 1), IntOr(value, "XP", 0, 1)};
}

Amounts ReadPrice(const TomlValue& value) {
    const Amounts price = ReadAmounts(value);
    if (price.xp > 0 || (price.cash > 0 && price.gold > 0))
        value.Fail(fmt::format("'{}' must be either cash or gold", value.Key()));
    return price;
}

std::vector<int> ReadUnlockLevels(const TomlValue& entry) {
    std::vector<int> levels;
    for (const TomlValue& item : entry.ItemsOf("unlockLevels")) {
        const int level = item.Int(1, LastPlayerLevel);
        if (!levels.empty() && level <= levels.back())
            item.Fail("'unlockLevels' must ascend");
        levels.push_back(level);
    }
    return levels;
}

/// From a point of the building's model, whose origin is the footprint's middle and whose unit a tenth of a cell.
Vector2 ReadModelPoint(const TomlValue& value, int size) {
    const std::vector<TomlValue>& xyz = value.Items(3);
    return PositionOf(xyz[0].Float() / 10 - size / 2.0f, xyz[1].Float() / 10 - size / 2.0f) +
           Vector2(0, xyz[2].Float() * RisePerUnit);
}

void Forbid(const TomlValue& entry, std::initializer_list<std::string_view> keys, std::string_view what) {
    for (const std::string_view key : keys)
        if (const TomlValue* value = entry.Find(key))
            value->Fail(fmt::format("'{}' has no meaning for {}", key, what));
}

void ReadPurchase(const TomlValue& entry, BuildingDefinition& building) {
    Forbid(entry, {"island", "activationTime"}, "a building that is bought");
    building.initialPurchasePrice = ReadPrice(entry["price"]);
    building.unlockLevels = ReadUnlockLevels(entry);
    if (building.initialPurchasePrice.cash > 0)
        building.maxFacilities = static_cast<int>(building.unlockLevels.size());
    building.strictMax = IntOr(entry, "strictMax", -1, -1);
    building.rewardedBuilding = entry.BoolOr("rewardedBuilding", false);
    building.constructionTime = ReadSeconds(entry["constructionTime"], 0);
    building.demolishTime = std::clamp(building.constructionTime / 10, 3, 1800);
}

void ReadActivation(const TomlValue& entry, BuildingDefinition& building) {
    Forbid(entry, {"price", "unlockLevels", "strictMax", "rewardedBuilding", "constructionTime"},
           "a building that is activated");
    building.activationCost = ReadPrice(entry["activationCost"]);
    building.activationTime = ReadSeconds(entry["activationTime"], 1);
    building.island = entry["island"].OneOf<Island>(IslandNames);
    building.canMirror = building.movable = building.destructible = false;
}

void ReadYield(const TomlValue& entry, BuildingDefinition& building) {
    using enum BuildingKind;
    const BuildingKind kind = building.kind;
    const std::string what = fmt::format("the kind {}", entry["kind"].String());
    if (kind == Residential)
        building.maxPeopleBaseValue = entry["people"].Int(1, Most);
    else
        Forbid(entry, {"people"}, what);

    if (kind == Commercial || kind == Port) {
        building.maxEmployeesBaseValue = entry["jobs"].Int(1, Most);
        building.baseProfitCurrencies = ReadAmounts(entry["profit"]);
        building.profitTime = ReadSeconds(entry["profitTime"], 1);
    } else {
        Forbid(entry, {"jobs", "profit", "profitTime"}, what);
    }

    if (kind == Community || kind == Decoration)
        building.baseHappinessValue = entry["happiness"].Int(1, Most);
    else
        Forbid(entry, {"happiness"}, what);

    if (kind == Unlock)
        building.unlocksIsland = entry["unlocksIsland"].OneOf<Island>(IslandNames);
    else
        Forbid(entry, {"unlocksIsland"}, what);

    if ((kind == Port || kind == Unlock) && !building.activatable)
        entry.Fail(fmt::format("{} needs an 'activationCost'", what));
    if (kind == Residential)
        Forbid(entry, {"activationCost"}, what);
}

} // namespace

BuildingDefinition ReadBuilding(const TomlValue& entry) {
    // clang-format off
    entry.AllowOnly({"name", "kind", "surface", "size", "checkForRoad", "model", "smoke", "chimneysRise", "shadow",
                     "floor", "price", "unlockLevels", "goldCostAtMax", "instantGoldCost", "strictMax", "rewardedBuilding",
                     "constructionTime", "constructionXP", "maximumLevel", "baseUpgradeCost",
                     "activationCost", "activationTime", "island", "unlocksIsland",
                     "people", "happiness", "jobs", "profit", "profitTime"});
    // clang-format on
    BuildingDefinition building{.name = entry.Key(),
                                .kind = entry["kind"].OneOf<BuildingKind>(KindNames),
                                .stringReference = "building." + entry.Key(),
                                .sprite = "buildings/" + entry.Key()};
    // Saves mark a mirrored building with a leading "!", and sprite names hold no blanks.
    if (building.name.empty() || !std::ranges::all_of(building.name, [](unsigned char c) { return std::isalnum(c); }))
        entry.Fail("a building's key holds only letters and digits");
    // These two are the baker's, which would silently pass over an entry without them.
    for (const std::string_view key : {"name", "model"})
        if (entry[key].String().empty())
            entry[key].Fail(fmt::format("'{}' is empty", key));

    // Tiles are drawn in the order of their left corners, which is right only among square footprints.
    building.gridSizeU = building.gridSizeV = entry["size"].Int(1, LargestSize);
    for (const TomlValue& point : entry.ItemsOf("smoke"))
        building.smoke.push_back(ReadModelPoint(point, building.gridSizeU));
    building.chimneysRise = entry.BoolOr("chimneysRise", false);
    const SurfaceType surface = entry["surface"].OneOf<SurfaceType>(KVBEnums::SurfaceTypeNames);
    if (surface == SurfaceType::None || surface == SurfaceType::AnyTypeOfLandOrBeach)
        entry["surface"].Fail(fmt::format("no building can be placed on '{}'", NameOf(surface)));
    building.requiredGridType = surface;

    building.activatable = entry.Find("activationCost") != nullptr;
    ReadYield(entry, building);
    (building.activatable ? ReadActivation : ReadPurchase)(entry, building);
    building.checkForRoad = entry.BoolOr("checkForRoad", building.kind != BuildingKind::Decoration &&
                                                             surface != SurfaceType::Water && !building.activatable);

    // Both stand in for cash, so a 0 here would give the building away.
    building.goldCostAtMax = entry["goldCostAtMax"].Int(1, Most);
    building.instantGoldCost = entry["instantGoldCost"].Int(building.goldCostAtMax, Most);
    building.constructionXP.xp = entry["constructionXP"].Int(0, Most);
    building.maximumLevel = entry["maximumLevel"].Int(1, HighestUpgrade);
    if (building.maximumLevel > 1 || !building.activatable)
        building.baseUpgradeCost.cash = entry["baseUpgradeCost"].Int(1, Most);
    return building;
}

std::string SpriteAtLevel(const BuildingDefinition& building, int level) {
    const int look = LookAtLevel(building, level);
    return look == 0 ? building.sprite : fmt::format("{}/look{}", building.sprite, look);
}

Vector2 ChimneyRiseAtLevel(const BuildingDefinition& building, int level) {
    const bool risen = building.chimneysRise && LookAtLevel(building, level) == LaterLooks;
    return {0, risen ? StoreyOfTheLastLook * RisePerUnit : 0};
}

} // namespace Content
