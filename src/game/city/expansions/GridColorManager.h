#pragma once

#include "game/world/grid/IsometricGrid.h"

class ExpansionBlock;
class KVBExpansions;

/// Tints an island's cells: free land faintly, the blocks for sale in their surfaces' colours, and, while a building is
/// being placed, only where that can stand.
class GridColorManager final : public Engine::Component, public TALMOEngine::IGridListener {
public:
    explicit GridColorManager(KVBExpansions& expansions);

    /// With the surface that the building needs.
    void ShowBuildableTiles(KVBEnums::SurfaceType tileType);
    void HideBuildableTiles();

    void OnGridDeserialized() override;

private:
    Color GetColorForElement(const TALMOEngine::GridElement& element, const ExpansionBlock& block) const;

    void ResetAllColors();
    void Recolor(ExpansionBlock& block);
    void RecolorFootprint(TALMOEngine::GridIndex anchor, TALMOEngine::GridSize size);
    void OnTileChanged(TALMOEngine::GridTile& tile);
    void OnTileMoved(TALMOEngine::GridTile& tile, TALMOEngine::GridIndex oldIndex);
    void OnExpansionUnlocked(ExpansionBlock& block);

    Handle<KVBExpansions> _expansions;
    /// Set while a building is being placed.
    std::optional<KVBEnums::SurfaceType> _buildableTileType;
};
