/*
 * Puts the sign for a block that is for sale on the ground, with a treasure chest beside it if the
 * block holds an unlock building. `PlaceOn` tries the block's cells from the middle outward and
 * builds the sign from the template on the first that will take it, then enables the chest if
 * there is to be one. When the block is paid for, `Buy` hands the gold to the chest and lets it
 * outlast the sign.
 */
#include "game/city/expansions/KVBBuySign.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/city/chests/ChestParts.h"
#include "game/city/expansions/KVBBuySignChest.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/city/islands/KVBUnlockBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/Scenery.h"
#include "game/world/templates/TileTemplates.h"

using namespace Engine;
using namespace TALMOEngine;
using KVBEnums::SurfaceType;

namespace {

/// To the cell of the next greater v.
constexpr Vector2 ChestOffset(-50, -25);
/// In the drawing order: past what grows on the three rows of cells in front of it.
constexpr int OverTheTrees = 35;

/// The cells that can be built on, nearest to their middle first, and of equals the foremost.
std::vector<GridIndex> Candidates(const ExpansionBlock& block) {
    std::vector<GridIndex> cells;
    for (const GridElement* cell : block.Cells())
        if (cell->Type() > SurfaceType::None)
            cells.push_back(cell->Index());
    // The least and greatest cells below can be found only in a list that is not empty.
    if (cells.empty())
        return cells;

    const auto middle = [&](int GridIndex::*axis) {
        const auto [least, greatest] = std::ranges::minmax(cells, {}, axis);
        // The middle of the bounding box, rounded down: for cells from 4 to 9 it is 4 + 5 / 2 = 6.
        return least.*axis + (greatest.*axis - least.*axis) / 2;
    };
    const GridIndex centre(middle(&GridIndex::u), middle(&GridIndex::v));
    std::ranges::stable_sort(cells, {}, [centre](GridIndex cell) {
        const GridIndex offset(cell.u - centre.u, cell.v - centre.v);
        // Squared distance first, then the greater sum of u and v: around (6, 6), the cells (5, 6)
        // and (7, 6) are equally near, and (7, 6) wins. The stable sort leaves any further ties in
        // the block's order.
        return std::pair(offset.u * offset.u + offset.v * offset.v, -cell.u - cell.v);
    });
    return cells;
}

void ClearScenery(IsometricGrid& grid, GridIndex cell) {
    // Only scenery is removed; any other tile stays and keeps its cell.
    if (GridTile* tile = grid.TileAt(cell); tile && tile->Owner().Get<Scenery>())
        grid.Island().Destroyer().DestroyTile(tile);
}

bool HoldsUnlockBuilding(const GridElement* cell) {
    return cell->Tile() && cell->Tile()->Owner().Get<KVBUnlockBuilding>();
}

} // namespace

KVBBuySign::KVBBuySign(SpriteRenderer& sign, KVBBuySignChest& chest) : _sign(sign), _chest(chest) {}

Template KVBBuySign::MakeTemplate() {
    return Template("BuySign", [](Object& object) {
        const GridTile& tile =
            TileTemplates::AddTile(object, "signs/buy", {.canMirror = false, .orderOffset = OverTheTrees});
        TileTemplates::AddTapArea(object);

        Object& chest = object.AddChild("Chest");
        // Starts hidden, as only a sign that gets `EnableChest` has a chest to offer.
        chest.SetActive(false);
        chest.SetLocalPosition(ChestOffset);
        SpriteRenderer& sign = *tile.SpriteRenderer();
        object.Add<KVBBuySign>(sign, chest.Add<KVBBuySignChest>(AddChestParts(chest, sign)));
    });
}

GridTile* KVBBuySign::PlaceOn(const ExpansionBlock& block, const Template& signTemplate) {
    IsometricGrid& grid = block.Parent().Grid();
    const bool hasChest = std::ranges::any_of(block.Cells(), HoldsUnlockBuilding);
    std::vector<GridIndex> candidates = Candidates(block);
    // The chest is not to lie on the building's roof.
    std::ranges::stable_partition(candidates, [&](GridIndex cell) {
        // Cells with the building in front go to the back of the list instead of being dropped, so
        // they still serve if nothing else is free. Without a chest every cell passes and the
        // order stays as it was.
        return !hasChest || !grid.IsWithinBounds(cell.u, cell.v + 1) ||
               !HoldsUnlockBuilding(&grid.At(cell.u, cell.v + 1));
    });

    for (const GridIndex cell : candidates) {
        const GridIndex inFront(cell.u, cell.v + 1);
        // Cleared before the test below, or a tree would make the cell count as taken. The cell in
        // front is cleared as well, since the chest is drawn there.
        ClearScenery(grid, cell);
        ClearScenery(grid, inFront);
        if (grid.TileAt(cell) || !grid.Island().Builder().BuildAt(signTemplate, cell, false, true))
            continue;

        GridTile* sign = grid.TileAt(cell);
        // The chest lies over the cell in front, so that cell, not the sign's own, decides whether
        // it is on water; a cell off the grid counts as land.
        if (hasChest)
            sign->Owner().Require<KVBBuySign>().EnableChest(grid.IsWithinBounds(inFront) &&
                                                            grid[inFront].Type() == SurfaceType::Water);
        return sign;
    }
    return nullptr;
}

void KVBBuySign::EnableChest(bool isOnWater) {
    _chest->Activate(isOnWater);
    _haveChest = true;
}

void KVBBuySign::Buy(Decimal reward) {
    // A sign without a chest pays nothing, whatever the reward.
    if (!_haveChest)
        return;
    KVBGameState& state = *KVBGameState::Instance();
    // The gold is added to the saved state's unprocessed amount before the chest is set going with
    // the same sum.
    state.SetUnprocessedChestGold(state.UnprocessedChestGold() + reward);
    _sign->SetEnabled(false);
    // The block takes its sign down right after this, so the chest moves up to the sign's parent
    // first; as a child it would go with the sign.
    _chest->Owner().SetParent(Owner().Parent(), true);
    _chest->Init(reward);
}

void KVBBuySign::OnGridTileStatusChanged(GridTile::Status oldStatus) {
    // The tile may not be on a cell at this point, and then the sign keeps its sprite.
    if (const GridElement* cell = Owner().Require<GridTile>().Element(); cell && cell->Type() == SurfaceType::Water)
        _sign->SetSprite(Resources::GetSprite("signs/buy_water"));
    _chest->OnGridTileStatusChanged(oldStatus);
}
