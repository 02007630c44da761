/*
 * Gives every cell of the island's blocks its overlay colour and keeps it current.
 * `GetColorForElement` alone decides a colour, from the cell, its block and the current mode; the
 * other methods decide which cells to ask it for. A change of mode, such as placing a building or
 * hiding the tiles, recolours all blocks, while a tile that comes, goes or moves recolours only
 * its footprint. Once the grid is loaded, events from the grid, the builders and the expansions
 * drive all this.
 */
#include "game/city/expansions/GridColorManager.h"

#include "game/city/expansions/KVBExpansions.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/grid/GridOverlay.h"
#include "game/world/roads/RoadBuilder.h"

using namespace TALMOEngine;
using KVBEnums::SurfaceType;

namespace {

constexpr Color Transparent = GridOverlay::TransparentColor;
constexpr Color BuildableTileColor{1, 1, 1, 0.4f};
constexpr Color AvailableTileOddColor{1, 1, 1, 0.15f};
constexpr Color AvailableTileEvenColor{1, 1, 1, 0.2f};
constexpr Color AvailableExpansionOddColor{1, 1, 1, 0.4f};
constexpr Color AvailableExpansionEvenColor{1, 1, 1, 0.25f};
constexpr Color OccupiedElementColor{1, 1, 1, 0.5f};

struct SurfaceColors {
    Color forSale = Color::White;
    Color buildable = Color::White;
};

SurfaceColors ColorsOf(SurfaceType type) {
    // Indexed by the number of the surface type, so the rows must stay in the order of the enum.
    static constexpr std::array<SurfaceColors, 10> BySurface{{
        {{1, 1, 1, 0}, {1, 1, 1, 0}},
        {{0.53f, 0.54f, 0.12f, 1}, {0.94f, 0.95f, 0.42f, 1}},
        {{0.69f, 0.57f, 0.32f, 1}, {1, 0.94f, 0.84f, 1}},
        {{0, 0.28f, 0.34f, 1}, {0.21f, 0.8f, 0.99f, 1}},
        {{0.71f, 0.59f, 0.24f, 1}, {1, 0.89f, 0.53f, 1}},
        {{0.15f, 0.18f, 0.04f, 1}, {0.66f, 0.79f, 0.36f, 1}},
        {{0.31f, 0.41f, 0.49f, 1}, {0.67f, 0.75f, 0.84f, 1}},
        {{0.36f, 0.23f, 0.13f, 1}, {0.97f, 0.63f, 0.37f, 1}},
        {{0.32f, 0.13f, 0.08f, 1}, {0.46f, 0.24f, 0.2f, 1}},
        {{0.42f, 0.64f, 0.79f, 1}, {0.88f, 0.95f, 1, 1}},
    }};
    const auto number = static_cast<std::size_t>(type);
    // A type beyond the table gets white for both colours; a negative one turns into a huge index
    // and does too.
    return number < BySurface.size() ? BySurface.at(number) : SurfaceColors();
}

bool IsOdd(int u, int v) {
    // Compared with zero rather than one, because the remainder of a negative odd sum is -1.
    return (u + v) % 2 != 0;
}

} // namespace

GridColorManager::GridColorManager(KVBExpansions& expansions) : _expansions(expansions) {}

void GridColorManager::OnGridDeserialized() {
    // Colours everything once from the loaded state; the handlers added below then only follow
    // changes.
    ResetAllColors();
    IsometricGrid& grid = _expansions->Grid();
    grid.GridTileAddedEvent += Bind(this, &GridColorManager::OnTileChanged);
    grid.GridTileRemovedEvent += Bind(this, &GridColorManager::OnTileChanged);
    grid.GridTileMovedEvent += Bind(this, &GridColorManager::OnTileMoved);
    grid.Island().Builder().TilesHiddenChangedEvent += Bind(this, &GridColorManager::ResetAllColors);
    grid.Island().RoadBuilder().RoadsHiddenChangedEvent += Bind(this, &GridColorManager::ResetAllColors);
    grid.Island().RoadBuilder().IsBuildingRoadChangedEvent += Bind(this, &GridColorManager::ResetAllColors);
    _expansions->ExpansionUnlockedEvent += Bind(this, &GridColorManager::OnExpansionUnlocked);
    _expansions->ExpansionCanUnlockChangedEvent += Bind(this, &GridColorManager::Recolor);
}

void GridColorManager::ShowBuildableTiles(SurfaceType tileType) {
    _buildableTileType = tileType;
    ResetAllColors();
}

void GridColorManager::HideBuildableTiles() {
    _buildableTileType.reset();
    ResetAllColors();
}

// The order of the checks sets the precedence: hidden buildings first, then the placing of a
// building, then the everyday tints.
Color GridColorManager::GetColorForElement(const GridElement& element, const ExpansionBlock& block) const {
    const GridTile* tile = element.Tile();
    // Roads are left out, so with the buildings hidden only the ground under other tiles is marked
    // as occupied.
    if (tile && !tile->IsRoad() && block.Unlocked() && element.Grid().Island().Builder().TilesHidden())
        return OccupiedElementColor;

    if (_buildableTileType) {
        const bool fits = Builder::IsElementTypeCompatible(element.Type(), *_buildableTileType);
        // While a building is being placed, every other cell is transparent, blocks for sale
        // included.
        return fits && !tile && block.Unlocked() ? ColorsOf(element.Type()).buildable * BuildableTileColor
                                                 : Transparent;
    }
    if (element.Type() <= SurfaceType::None)
        return Transparent;
    // Free owned land is chequered cell by cell: (2, 3) has an odd sum and gets the fainter tint,
    // (2, 4) the stronger.
    if (block.Unlocked() && !tile)
        return IsOdd(element.Index().u, element.Index().v) ? AvailableTileOddColor : AvailableTileEvenColor;
    if (block.CanUnlock())
        return (IsOdd(block.U(), block.V()) ? AvailableExpansionOddColor : AvailableExpansionEvenColor) *
               ColorsOf(element.Type()).forSale;
    // What is left is owned land under a tile, and locked land that is not for sale.
    return Transparent;
}

void GridColorManager::ResetAllColors() {
    // Owned land and land for sale are soft patches on the ground, but cells that a building or a piece of road may
    // take show their edges.
    const IsometricIsland& island = _expansions->Grid().Island();
    // The grid may have no overlay; the cells still get their colours below.
    if (GridOverlay* overlay = _expansions->Grid().Overlay())
        overlay->SetSmooth(!_buildableTileType && !island.Builder().TilesHidden() &&
                           !island.RoadBuilder().IsBuildingRoad());
    for (ExpansionBlock* block : _expansions->AllBlocks())
        Recolor(*block);
}

void GridColorManager::Recolor(ExpansionBlock& block) {
    for (GridElement* cell : block.Cells())
        cell->SetColor(GetColorForElement(*cell, block));
}

void GridColorManager::RecolorFootprint(GridIndex anchor, GridSize size) {
    for (const GridIndex index : Footprint(anchor, size)) {
        // A footprint may reach cells that belong to no block; those are skipped.
        if (const ExpansionBlock* block = _expansions->GetBlockForIndex(index)) {
            GridElement& cell = _expansions->Grid()[index];
            cell.SetColor(GetColorForElement(cell, *block));
        }
    }
}

void GridColorManager::OnTileChanged(GridTile& tile) {
    RecolorFootprint(tile.Index(), tile.CurrentSize());
}

void GridColorManager::OnTileMoved(GridTile& tile, GridIndex oldIndex) {
    // The new place and the one left behind both change, and both are measured with the tile's
    // current size.
    OnTileChanged(tile);
    RecolorFootprint(oldIndex, tile.CurrentSize());
}

void GridColorManager::OnExpansionUnlocked(ExpansionBlock& block) {
    // Neighbours that come up for sale are not handled here; they are recoloured through
    // `ExpansionCanUnlockChangedEvent`.
    Recolor(block);
    // Reported once for each cell, so a block with 20 cells of one surface makes 20 calls.
    for (const GridElement* cell : block.Cells())
        _expansions->DidUnlockTileWithType(cell->Type());
}
