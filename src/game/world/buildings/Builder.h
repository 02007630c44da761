#pragma once

#include "engine/scene/Template.h"
#include "game/world/grid/IsometricGrid.h"

class PreviewBuilding;

namespace TALMOEngine {

class Building;

/// Places objects on an island's grid: at once, or through a preview that the player drags, flips and confirms.
///
/// A *forced* placement asks nothing of the ground, and destroys whatever is in its way, unless it is scenery itself.
class Builder final : public Engine::Component, public IGridListener {
public:
    using FinishedCallback = Delegate<void(GridTile&)>;

    /// The template has a `PreviewBuilding`.
    Builder(IsometricIsland& island, Engine::Template previewBuildingTemplate);

    // Placing at once

    static bool IsElementTypeCompatible(KVBEnums::SurfaceType type, KVBEnums::SurfaceType required);
    /// Whether the cell has the right surface and has been bought.
    bool CanBuildTileOnElement(const GridTile& tile, const GridElement& element) const;
    /// When forced, asking already clears the way.
    bool CanBuildTile(const GridTile& tile, GridIndex index, bool mirrored, bool forced);
    bool BuildAt(GridTile& tile, GridIndex index, bool mirrored, bool forced);
    bool BuildAt(const Engine::Template& objectTemplate, GridIndex index, bool mirrored, bool forced);

    // Placing by hand

    /// From the beginning of a placement or move until it is cancelled, or its confirmation has played out.
    bool IsBuilding() const { return static_cast<bool>(_preview); }
    /// The preview's own tile, and the building that it carries; null when not building.
    GridTile* CurrentTile() const;
    Building* CurrentBuilding() const;

    /// On the free spot nearest to the middle of the view.
    void BeginBuild(const Engine::Template& objectTemplate);
    void BeginMove(Engine::Object& building);
    /// With a world position; `moving` while the finger is still down.
    void UpdatePosition(Vector2 position, bool moving);
    /// Relative to how the building stood when it was taken up.
    void UpdateMirrored(bool mirrored);
    bool CanBuild();
    /// Fixes the spot and gives the tile, which is placed when the animation ends; until then the builder takes no
    /// orders. Null when there is nothing to finish.
    GridTile* FinishBuild(FinishedCallback onAnimationFinished = {});
    void CancelBuild();

    /// Whether all but roads and scenery is out of sight.
    bool TilesHidden() const { return _tilesHidden; }
    void SetTilesHidden(bool hidden);

    void OnGridDeserialized() override;

    /// For loaded and moved tiles too. The tile still has the status from before.
    Event<GridTile&> TileBuiltEvent;
    Event<> TilesHiddenChangedEvent;

private:
    /// One reason to keep the overlays from taking taps.
    class OverlayLock : public Tracked {
    public:
        void Set(bool locked);

    private:
        bool _isLocked = false;
    };

    void OnDestroy() override;

    IsometricGrid& Grid() const;
    bool TakesOrders() const;
    bool CanPreviewStandAt(GridIndex index);
    GridIndex FindNearestSpot(GridIndex start);
    void CreatePreview(Engine::Object& clone, bool newBuilding);
    void ShowPreviewAt(GridIndex index);
    void EndPlacing();
    void PlaceOrDestroy(GridTile& tile, GridIndex index, std::string_view warning);

    Handle<IsometricIsland> _island;
    Engine::Template _previewBuildingTemplate;
    Handle<PreviewBuilding> _preview;
    /// Where the building that is being moved stood.
    GridIndex _originalIndex = GridIndex::Invalid;
    bool _tilesHidden = false;
    OverlayLock _hideOverlayRequest;
    OverlayLock _usingOverlayRequest;
};

} // namespace TALMOEngine
