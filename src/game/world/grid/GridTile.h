#pragma once

#include "base/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/SurfaceType.h"
#include "game/world/grid/GridIndex.h"
#include "game/world/grid/GridTileChild.h"

namespace TALMOEngine {

class GridElement;
class IsometricGrid;

/// What makes an object stand on a grid: its footprint, its anchor cell and its place in the drawing order.
class GridTile final : public Engine::Component {
public:
    enum class Status { None, Preview, Moving, Created, Destroyed };

    struct Settings {
        GridSize size{1, 1};
        KVBEnums::SurfaceType requiredGridType = KVBEnums::SurfaceType::Water;
        bool canMirror = true;
        bool canHide = true;
        /// From the footprint's bottom corner.
        Vector2 offset;
        Handle<Engine::SpriteRenderer> spriteRenderer;
        int orderOffset = 0;
        /// Drawn in the same order wherever it stands.
        bool fixedOrder = false;
        std::vector<Handle<GridTileChild>> children;
    };

    explicit GridTile(Settings settings) : _settings(std::move(settings)) {}

    /// Unmirrored.
    GridSize Size() const { return _settings.size; }
    void SetSize(GridSize size) { _settings.size = size; }
    GridSize CurrentSize() const { return _mirrored ? Size().Swapped() : Size(); }
    KVBEnums::SurfaceType RequiredGridType() const { return _settings.requiredGridType; }
    bool CanMirror() const { return _settings.canMirror; }
    bool CanHide() const { return _settings.canHide; }
    Vector2 Offset() const { return _settings.offset; }
    void SetOffset(Vector2 offset) { _settings.offset = offset; }
    /// May be null.
    Engine::SpriteRenderer* SpriteRenderer() const { return _settings.spriteRenderer.Get(); }

    Status GetStatus() const { return _status; }
    void SetStatus(Status status);
    /// The anchor: the footprint's cell of greatest u and v. Setting it, or the mirroring, does not tell the grid.
    GridIndex Index() const { return _index; }
    void SetIndex(GridIndex index) { _index = index; }
    bool Mirrored() const { return _mirrored; }
    void SetMirrored(bool mirrored) { _mirrored = mirrored; }
    bool Hidden() const { return _hidden; }
    void SetHidden(bool hidden);
    /// Takes over another tile's size, rules of placement and index, but not its mirroring.
    void CopyPlacementFrom(const GridTile& other);

    /// Whether it is a piece of road, walkway or river.
    bool IsRoad() const;
    Footprint Cells() const { return {_index, CurrentSize()}; }
    GridPoint Middle() const;
    /// The grid among its ancestors, and the anchor cell there; null without.
    IsometricGrid* Grid() const;
    GridElement* Element() const;

    static int GetSortingOrder(GridIndex index, GridSize size) { return (index.u + index.v - size.u) * 10; }
    int SortingOrder() const;
    void UpdateSortingOrder();
    /// Puts the object where its index and mirroring say.
    void UpdateTransform();

    void SetSortingLayerOverride(int layer);
    void ClearSortingLayerOverride();
    void SetGreyscale(bool greyscale);
    void SetColor(Color color);

    Event<> TilesHiddenChangedEvent;
    Event<GridTile&> DidUpdateTransformEvent;

private:
    void OnCreate() override;

    Settings _settings;
    Status _status = Status::None;
    GridIndex _index = GridIndex::Invalid;
    bool _mirrored = false;
    bool _hidden = false;
    GridTileChild::LayerOverride _layerOverride;
};

/// For the other components of a tile's object.
class IGridTileListener {
public:
    virtual ~IGridTileListener() = default;

    virtual void OnGridTileStatusChanged(GridTile::Status /*oldStatus*/) {}
    virtual void OnGridTileHiddenChanged() {}
};

} // namespace TALMOEngine
