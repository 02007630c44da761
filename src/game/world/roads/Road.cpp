/*
 * Works out how a piece of road joins the cells around it. UpdateSprite builds a mask with one bit
 * for each joined neighbour; the mask picks both the sprite and the foreground, and later tells
 * IsAccessableFrom which way a crossing lies. It has to run again when a neighbour comes or goes,
 * as nothing here watches for that.
 */
#include "game/world/roads/Road.h"

#include "game/world/SortingLayer.h"
#include "game/world/grid/IsometricGrid.h"

namespace TALMOEngine {
namespace {

constexpr int BitOf(Direction direction) {
    return 1 << static_cast<int>(direction);
}

constexpr int EastAndWest = BitOf(Direction::East) | BitOf(Direction::West);

} // namespace

Road* Road::GetRoadOfTypeAt(IsometricGrid& grid, GridIndex index, int type, bool includeBridges) {
    const GridTile* tile = grid.TileAt(index);
    Road* road = tile ? tile->Owner().Get<Road>() : nullptr;
    return road && RoadsMatch(type, road->Type(), includeBridges) ? road : nullptr;
}

Engine::Template Road::GetBridgeTemplate(int roadType) const {
    const auto found = std::ranges::find(_settings.bridgeTemplates, roadType, &BridgeTemplate::roadType);
    return found != _settings.bridgeTemplates.end() ? found->bridge : Engine::Template();
}

void Road::UpdateSprite() {
    const GridTile& tile = Tile();
    if (!tile.SpriteRenderer())
        return;
    _spriteIndex = 0;
    if (IsometricGrid* grid = tile.Grid(); grid && grid->IsWithinBounds(tile.Index()))
        for (const Direction direction : AllDirections)
            if (InteractsWithNeighbour(*grid, ApplyDirection(tile.Index(), direction)))
                _spriteIndex |= BitOf(direction);

    tile.SpriteRenderer()->SetSprite(_settings.sprites.at(static_cast<std::size_t>(_spriteIndex)));
    ShowForeground(_settings.foreground.at(static_cast<std::size_t>(_spriteIndex)));
}

bool Road::InteractsWithNeighbour(IsometricGrid& grid, GridIndex index) const {
    // Masking the type first keeps a crossing to its own line: type 3 with a mask of 1 joins
    // pieces that have the road bit, and leaves out a plain walkway (2).
    return RoadExists(grid, index, Type() & _settings.interactionMask, true);
}

void Road::ShowForeground(const Engine::Sprite& sprite) {
    if (sprite && !_foregroundRenderer) {
        const GridIndex index = Tile().Index();
        Engine::Object& parent = _settings.foregroundParent ? *_settings.foregroundParent : Owner();
        _foregroundRenderer =
            parent.AddChild(fmt::format("RoadForeground{}.{}", index.u, index.v)).Add<Engine::SpriteRenderer>();
        _foregroundRenderer->SetSortingLayer(SortingLayer::Walkers);
        _foregroundRenderer->SetSortingOrder(GridTile::GetSortingOrder(index, Tile().Size()) + 3);
        // A renderer that is made while the tile is hidden has to start out hidden too.
        OnGridTileHiddenChanged();
    }
    if (_foregroundRenderer)
        _foregroundRenderer->SetSprite(sprite);
}

void Road::OnGridTileHiddenChanged() {
    if (_foregroundRenderer)
        _foregroundRenderer->SetEnabled(!Tile().Hidden());
}

bool Road::IsAccessableFrom(Direction direction, int vehicleType) const {
    if (IsNormalRoad())
        return true;
    const bool isCrosswalk = Type() == (TypeRoad | TypePath);
    if (!isCrosswalk && Type() != (TypeRoad | TypeWater) && Type() != (TypePath | TypeWater))
        return false;

    // A mask of 2, 8 or both lies along u; 0 and mixed masks count as lying along v. On a
    // crosswalk with mask 10, a car may go north, across it, and a walker east, along it, while a
    // car going east is refused.
    const bool liesAlongU = _spriteIndex != 0 && (_spriteIndex & ~EastAndWest) == 0;
    const bool goesAlongU = (BitOf(direction) & EastAndWest) != 0;
    const bool passesAcross = vehicleType == (isCrosswalk ? TypeRoad : TypeWater);
    return passesAcross ? goesAlongU != liesAlongU : goesAlongU == liesAlongU;
}

} // namespace TALMOEngine
