#pragma once

#include "engine/resources/Resources.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/Serializing.h"
#include "game/world/grid/GridElement.h"
#include "game/world/grid/GridTile.h"

#include <map>
#include <set>

namespace TALMOEngine {

class GridOverlay;
class IsometricIsland;

/// For any component of an island that starts its work once the grid has been rebuilt from its record.
class IGridListener {
public:
    virtual ~IGridListener() = default;

    /// Once a load, also when there was no record.
    virtual void OnGridDeserialized() = 0;
};

/// An island's cells, drawn as a 2:1 diamond whose top corner is at the grid's object, and the tiles that stand on
/// them.
///
/// With a `Serializing` on its object it keeps the grid record, from which the island is rebuilt: the template name of
/// each tile under its anchor, such as "12,7" => "!Bakery" for a mirrored one. Each tile's own record lies beside it.
///
/// Behind a loading screen the island is rebuilt a share a frame, and then its listeners are told, one a frame. Until
/// the last has been told, the game clock's routines wait and the record is not written, so that nothing sees or saves
/// half an island; the screen stays up for as long.
class IsometricGrid final : public Engine::Component, public ISerializingListener {
public:
    struct Settings {
        GridSize size{100, 100};
        /// A line for each v, with the cells' surface numbers between tabs.
        std::optional<std::string> elementTypes;
        Vector2 elementSize{100, 50};
        /// The depths of the bottom and the top corner.
        float zNear = -2;
        float zFar = -1;
    };

    IsometricGrid(IsometricIsland& island, Settings settings);

    IsometricIsland& Island() const { return *_island; }
    /// The one on the grid's object, if there is one.
    GridOverlay* Overlay() const;
    GridSize Size() const { return _settings.size; }
    Vector2 ElementSize() const { return _settings.elementSize; }

    // Cells

    bool IsWithinBounds(int u, int v) const { return u >= 0 && v >= 0 && u < Size().u && v < Size().v; }
    bool IsWithinBounds(GridIndex index) const { return IsWithinBounds(index.u, index.v); }
    /// Whether a footprint with that anchor lies wholly on the grid.
    bool IsWithinBounds(GridIndex index, GridSize size) const {
        return IsWithinBounds(index) && index.u + 1 >= size.u && index.v + 1 >= size.v;
    }
    /// Throws for an index that is not within bounds.
    GridElement& operator[](GridIndex index);
    GridElement& At(int u, int v) { return (*this)[{u, v}]; }
    /// All of them, v by v.
    std::span<GridElement> Elements() { return _elements; }
    /// By surface number, up to the greatest on the map: whether any cell has it.
    const std::vector<bool>& AvailableElementTypes() const { return _availableElementTypes; }

    // Geometry

    GridPoint ConvertIslandCoordinateToGridPoint(Vector2 position) const;
    /// The cell under a world position. Off the grid it is the nearest one with `clamp`, and invalid without.
    GridIndex ConvertIslandCoordinateToGridIndex(Vector2 position, bool clamp) const;
    /// Relative to the grid. An index stands for its cell's top corner.
    Vector2 GetPositionForGridPoint(GridPoint point) const;
    Vector2 GetPositionForGridIndex(GridIndex index) const { return GetPositionForGridPoint(GridPoint(index)); }
    Vector3 GetWorldPositionForGridPoint(GridPoint point) const;
    Vector3 GetWorldPositionForGridIndex(GridIndex index) const {
        return GetWorldPositionForGridPoint(GridPoint(index));
    }
    float GetZForGridPoint(GridPoint point) const;
    float GetZForGridIndex(GridIndex index) const { return GetZForGridPoint(GridPoint(index)); }

    // Tiles. With `serialize`, the grid record and the tile's own record follow the change.

    /// A live view of handles, by anchor.
    auto Tiles() const { return std::views::values(_tiles); }
    /// What covers a cell; null for an empty one, and off the grid.
    GridTile* TileAt(GridIndex index) { return IsWithinBounds(index) ? (*this)[index].Tile() : nullptr; }
    /// The first tile in a footprint, which must be within bounds.
    GridTile* FindTileAt(GridIndex index, GridSize size);
    /// The tile of each cell that shares an edge with the footprint, so a long neighbour comes several times.
    std::vector<GridTile*> GetNeighbourTiles(const GridTile& tile);
    /// Whether the tile is on the grid, at its index.
    bool Holds(const GridTile& tile) const;

    /// The caller has set the tile's index and mirroring, and has made sure that it fits.
    void AddTileAt(GridTile& tile, GridIndex index, bool serialize);
    void RemoveAtIndex(GridIndex index, GridSize size, bool serialize);
    /// The tile's index is the new anchor already.
    void MoveTileFrom(GridTile& tile, GridIndex oldIndex, bool serialize);
    /// Frees a tile's cells for the length of a move. It stays in the save, where it stood, until it is moved or
    /// removed.
    void LiftTile(GridTile& tile);
    /// Takes a tile out of the save and, unless it is lifted, off the grid. Nothing for one that is neither.
    void RemoveTile(GridTile& tile);

    // The record

    /// Whether the tile's object is named like a registered template.
    bool CanSerialize(const GridTile& tile) const;
    /// The storage key of the tile with that anchor.
    std::string GetKeyForIndex(GridIndex index) const;
    bool Deserializing() const { return _deserializing; }
    /// While the record is read over several frames, until a frame after every listener has been told.
    bool IsLoading() const { return _loading.has_value(); }
    /// Between these two, adding and moving tiles does not write the record.
    void StartImport() { _deserializing = true; }
    void FinishImport();

    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;

    Event<IsometricGrid&> GridDeserializedEvent;
    Event<GridTile&> GridTileAddedEvent;
    Event<GridTile&> GridTileRemovedEvent;
    /// With the previous anchor.
    Event<GridTile&, GridIndex> GridTileMovedEvent;

    /// How many entries of the record a frame reads, when the reading is spread.
    static constexpr int EntriesPerFrame = 100;

private:
    /// What a read spread over frames keeps until it has ended.
    struct Loading {
        Loading();

        std::vector<std::pair<std::string, std::string>> entries;
        std::size_t nextEntry = 0;
        /// Gathered once all entries have been read.
        std::optional<std::vector<Handle<IGridListener>>> listeners;
        std::size_t nextListener = 0;
        bool isWriteAwaited = false;
        /// Once every listener has been told.
        bool isWhole = false;
        Routine routine;
        Engine::Resources::Unsettled unsettled;
        std::optional<TALMO::Scheduling::Scheduler::Hold> hold;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    KVBEnums::SurfaceType ReadType(const std::vector<std::string_view>& columns, GridIndex index) const;
    void SaveChangeOf(const GridTile& tile);
    void WriteEntry(Save::Dictionary& record, GridIndex index) const;
    void ReadEntry(const std::string& key, const std::string& value);
    Routine Load();
    /// Reads a frame's share, or tells a listener; tells whether anything is left.
    bool Advance();
    /// At once, such as when another record comes before the last is read.
    void FinishLoading();

    Handle<IsometricIsland> _island;
    Settings _settings;
    std::vector<GridElement> _elements;
    std::vector<bool> _availableElementTypes;
    std::map<GridIndex, Handle<GridTile>> _tiles;
    Handle<GridTile> _liftedTile;
    GridIndex _liftedFrom = GridIndex::Invalid;
    /// The anchors whose entries are out of date. Only these are written, once the record has been written whole.
    std::set<GridIndex> _staleEntries;
    bool _hasWrittenRecord = false;
    bool _deserializing = false;
    std::optional<Loading> _loading;
    /// After a failure in a read spread over frames.
    bool _isReadAbandoned = false;
};

} // namespace TALMOEngine
