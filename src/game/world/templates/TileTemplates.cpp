/*
 * Turns content definitions into templates for buildings, scaffolds and scenery. A template holds
 * a function that fills an object with components when it is run, so sprites are looked up then
 * and not when the template is made. The order within such a function matters: the tile takes its
 * children and its renderer at construction, and the tap area and the earnings marker need the
 * sprite that the tile brought along. Buildings and scenery share the helper for their companion
 * components, and the kind of a building decides at the end what is added on top.
 */
#include "game/world/templates/TileTemplates.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Collider.h"
#include "game/city/buildings/BuildingKinds.h"
#include "game/content/GameContent.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/world/Clickable.h"
#include "game/world/ambient/LotFigures.h"
#include "game/world/buildings/Scenery.h"
#include "game/world/effects/Smoke.h"
#include "game/world/icons/GridTileIconManager.h"
#include "game/world/roads/RoadType.h"

using namespace Engine;
using namespace TALMOEngine;

namespace TileTemplates {
namespace {

Building::Settings AddCompanions(Object& object, GridTile& tile) {
    return {.serializing = object.Add<Serializing>(),
            .tile = tile,
            .gridTileIconManager = object.Add<GridTileIconManager>()};
}

/// The people of the pavements, standing still, facing every way.
const std::vector<Sprite>& Poses() {
    // Filled on the first call and then kept, so the vehicle definitions must be loaded by then,
    // and later changes to them have no effect here.
    static const std::vector<Sprite> poses = [] {
        std::vector<Sprite> sprites;
        for (const Content::VehicleDefinition& walker : Content::Pieces().vehicles)
            if (walker.roadType == static_cast<int>(KVBEnums::RoadType::Walkway))
                for (const std::vector<std::string>& frames : walker.sprites.frames)
                    sprites.push_back(Resources::GetSprite(frames.front()));
        return sprites;
    }();
    return poses;
}

/// Where people stand about: the shops and the halls, where they come and go. Homes keep them indoors, which keeps
/// a full island's thousand lots from costing as many more objects.
bool IsVisited(Content::BuildingKind kind) {
    return kind == Content::BuildingKind::Commercial || kind == Content::BuildingKind::Community;
}

} // namespace

GridTile& AddTile(Object& object, std::string_view sprite, GridTile::Settings settings) {
    // The renderer has to exist before the tile is constructed from the settings. One that the
    // caller had put there is replaced.
    settings.spriteRenderer = object.Add<SpriteRenderer>(Resources::GetSprite(sprite));
    return object.Add<GridTile>(std::move(settings));
}

void AddTapArea(Object& object) {
    // The shape comes from the sprite, so the object needs its `SpriteRenderer` first. Here that
    // means calling `AddTile` or adding a renderer beforehand.
    object.Add<Collider>(object.Require<SpriteRenderer>().GetSprite().Outline());
    object.Add<Clickable>();
}

Building::Settings AddBuildingParts(Object& object, const Content::BuildingDefinition& definition) {
    GridTile::Settings placement{.size = {definition.gridSizeU, definition.gridSizeV},
                                 .requiredGridType = definition.requiredGridType,
                                 .canMirror = definition.canMirror};
    // Smoke and figures must be added before `AddTile`, which takes `placement` over; a child
    // appended later would not reach the tile.
    for (const Vector2 chimney : definition.smoke) {
        Renderer& smoke = Smoke::AddTo(object, chimney);
        placement.children.emplace_back(smoke.Owner().Add<GridTileChild>(smoke, 1));
    }
    if (IsVisited(definition.kind))
        LotFigures::AddTo(object, placement, Poses(), 1);
    GridTile& tile = AddTile(object, definition.sprite, std::move(placement));
    AddTapArea(object);
    Object& earnings = object.AddChild("Earnings");
    // Level with the middle of the sprite, so that a tall building has its earnings appear higher
    // up than a low one.
    earnings.SetLocalPosition({0, tile.SpriteRenderer()->GetSprite().Bounds().Center().y});
    earnings.Add<KVB::CurrencyAnimationSource>(KVBEnums::CurrencyAnimPositionType::WorldPosition);

    Building::Settings settings = AddCompanions(object, tile);
    // The scaffold is made for the size of this tile, so it covers the same cells as the building.
    settings.constructionTemplate = MakeScaffold(tile.Size());
    settings.initialPurchasePrice = ToCurrencies(definition.initialPurchasePrice);
    settings.goldCostAtMax = definition.goldCostAtMax;
    settings.instantGoldCost = definition.instantGoldCost;
    settings.constructionTime = definition.constructionTime;
    settings.constructionCranes = definition.constructionCranes;
    settings.demolishTime = definition.demolishTime;
    settings.checkForRoad = definition.checkForRoad;
    settings.movable = definition.movable;
    settings.destructible = definition.destructible;
    settings.stringReference = definition.stringReference;
    return settings;
}

Currencies ToCurrencies(const Content::Amounts& amounts) {
    std::vector<CurrencyValue> entries;
    for (const auto& [name, amount] :
         {std::pair(Currencies::Cash, amounts.cash), std::pair(Currencies::Gold, amounts.gold),
          std::pair(Currencies::XP, amounts.xp)})
        if (amount != 0)
            entries.emplace_back(name, amount);
    return Currencies::FromEntries(std::move(entries));
}

Template MakeScaffold(GridSize size) {
    // The size is captured by value, because the template is run after this call has returned.
    return Template("Scaffold", [size](Object& object) {
        // A size of 2 by 3 asks for scaffolds/2x3, so every footprint in use needs a sprite with
        // such a name.
        object.Add<SpriteRenderer>(Resources::GetSprite(fmt::format("scaffolds/{}x{}", size.u, size.v)));
        AddTapArea(object);
    });
}

Template MakeBuilding(const Content::BuildingDefinition& definition) {
    return Template(definition.name, [&definition](Object& object) {
        // The parts are an argument, so the tile, the tap area and the companions are already on
        // the object when the kind adds its own components.
        AddBuildingOfKind(object, AddBuildingParts(object, definition), definition);
    });
}

Template MakeScenery(const Content::SceneryDefinition& definition) {
    return Template(definition.name, [&definition](Object& object) {
        // Unlike a building, scenery is given no tap area here.
        GridTile& tile = AddTile(object, definition.sprite, {.requiredGridType = definition.surface, .canHide = false});
        object.Add<KVBScenery>(AddCompanions(object, tile), definition.island);
    });
}

} // namespace TileTemplates
