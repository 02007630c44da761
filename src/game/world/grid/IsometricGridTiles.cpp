// Which tile covers which of the grid's cells.

#include "game/world/grid/IsometricGrid.h"

namespace TALMOEngine {

GridTile* IsometricGrid::FindTileAt(GridIndex index, GridSize size) {
    for (const GridIndex cell : Footprint(index, size))
        if (GridTile* tile = (*this)[cell].Tile())
            return tile;
    return nullptr;
}

std::vector<GridTile*> IsometricGrid::GetNeighbourTiles(const GridTile& tile) {
    std::vector<GridTile*> neighbours;
    const GridIndex anchor = tile.Index();
    const GridSize size = tile.CurrentSize();
    // A footprint reaches from its anchor towards smaller u and v. For a 2 by 2 tile at (5, 5),
    // which covers 4 to 5 both ways, this looks at u 6 and 3 for v 5 and 4; the second loop does
    // the same along u. Cells that touch only at a corner are left out.
    for (int v = anchor.v; v > anchor.v - size.v; --v)
        for (const int u : {anchor.u + 1, anchor.u - size.u})
            neighbours.push_back(TileAt({u, v}));
    for (int u = anchor.u; u > anchor.u - size.u; --u)
        for (const int v : {anchor.v + 1, anchor.v - size.v})
            neighbours.push_back(TileAt({u, v}));
    // TileAt gave null for empty cells and for those beyond the grid's edge.
    std::erase(neighbours, nullptr);
    return neighbours;
}

// Compares the tile itself, not just the anchor, so a lifted tile is not held even when another
// has taken its place.
bool IsometricGrid::Holds(const GridTile& tile) const {
    const auto found = _tiles.find(tile.Index());
    return found != _tiles.end() && found->second == &tile;
}

void IsometricGrid::AddTileAt(GridTile& tile, GridIndex index, bool serialize) {
    for (const GridIndex cell : Footprint(index, tile.CurrentSize()))
        (*this)[cell].SetTile(&tile);
    _tiles[index] = tile;
    _staleEntries.insert(index);
    if (serialize) {
        if (auto* serializing = tile.Owner().Get<Serializing>()) {
            serializing->SetStorageLifecycle(TALMO::Storage::StorageLifecycle::Game);
            serializing->SetStorageKey(GetKeyForIndex(index));
        }
        // During a read or an import the stale anchor is only noted; FinishImport then writes once
        // for all the tiles added.
        if (!_deserializing)
            SaveChangeOf(tile);
    }
    GridTileAddedEvent(tile);
}

void IsometricGrid::RemoveAtIndex(GridIndex index, GridSize size, bool serialize) {
    // Extracting takes the tile out of the map but keeps its handle, which the saving and the
    // event below still need.
    const auto entry = _tiles.extract(index);
    if (!entry) {
        Log::Warning("Tile does not exist at {}.", index.ToString());
        return;
    }
    for (const GridIndex cell : Footprint(index, size))
        (*this)[cell].SetTile(nullptr);
    _staleEntries.insert(index);

    GridTile& tile = *entry.mapped();
    if (serialize) {
        if (auto* serializing = tile.Owner().Get<Serializing>())
            serializing->Delete();
        SaveChangeOf(tile);
    }
    GridTileRemovedEvent(tile);
}

void IsometricGrid::MoveTileFrom(GridTile& tile, GridIndex oldIndex, bool serialize) {
    const auto warn = [&](std::string_view problem) {
        Log::Warning("While moving {} from {} to {}, {}.", tile.Owner().Name(), oldIndex.ToString(),
                     tile.Index().ToString(), problem);
    };

    // Whatever has come to stand where a lifted tile stood is not that tile's to clear away.
    const bool wasLifted = _liftedTile == &tile;
    if (wasLifted) {
        _liftedTile = nullptr;
    } else if (_tiles.erase(oldIndex) > 0) {
        int notMatchCount = 0;
        // The old cells are freed before the new ones are taken, because the two footprints may
        // overlap. A 2 by 2 tile going from (5, 5) to (6, 5) covers u 5 both times, and freeing
        // last would empty those cells again.
        for (const GridIndex cell : Footprint(oldIndex, tile.CurrentSize())) {
            notMatchCount += TileAt(cell) != &tile;
            if (IsWithinBounds(cell))
                (*this)[cell].SetTile(nullptr);
        }
        if (notMatchCount > 0)
            warn(fmt::format("notMatchCount is {}", notMatchCount));
    }

    for (const GridIndex cell : tile.Cells()) {
        if (IsWithinBounds(cell))
            (*this)[cell].SetTile(&tile);
        else
            warn(cell.ToString() + " is oob");
    }
    if (auto* serializing = tile.Owner().Get<Serializing>(); serializing && serialize)
        serializing->Rename(GetKeyForIndex(tile.Index()));
    if (!_tiles.insert_or_assign(tile.Index(), tile).second)
        warn("tile.index already exists in this.tiles");
    // Both anchors are marked because WriteEntry looks up what stands at each when the record is
    // written: the old entry goes, or names whichever tile is there by then, and the new one is
    // set.
    _staleEntries.insert({oldIndex, tile.Index()});
    if (serialize && !_deserializing)
        SaveChangeOf(tile);
    GridTileMovedEvent(tile, oldIndex);
}

void IsometricGrid::LiftTile(GridTile& tile) {
    // Noted before the removal marks the anchor stale, so that any write from then on finds the
    // lifted tile through WriteEntry and keeps its entry.
    _liftedTile = tile;
    _liftedFrom = tile.Index();
    RemoveAtIndex(tile.Index(), tile.CurrentSize(), false);
}

void IsometricGrid::RemoveTile(GridTile& tile) {
    if (Holds(tile)) {
        RemoveAtIndex(tile.Index(), tile.CurrentSize(), true);
    } else if (_liftedTile == &tile) {
        // Forgotten before the save below, or WriteEntry would still find the tile at its old
        // anchor and write it back.
        _liftedTile = nullptr;
        // A tile that has taken its anchor has taken its key too.
        if (auto* serializing = tile.Owner().Get<Serializing>(); serializing && !_tiles.contains(_liftedFrom))
            serializing->Delete();
        // Marking the anchor stale does not drop the entry outright: if another saved tile stands
        // there now, the write names that one.
        _staleEntries.insert(_liftedFrom);
        SaveChangeOf(tile);
    }
}

} // namespace TALMOEngine
