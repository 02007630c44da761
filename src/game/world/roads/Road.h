#pragma once

#include "engine/scene/Template.h"
#include "game/world/grid/GridTile.h"
#include "game/world/roads/Direction.h"
#include "game/world/roads/RoadType.h"

namespace TALMOEngine {

/// One cell of road, walkway or river, or a crossing of two of them. It shows the sprite that joins it to its
/// neighbours.
class Road final : public Engine::Component, public IGridTileListener {
public:
    static constexpr int TypeRoad = static_cast<int>(KVBEnums::RoadType::Road);
    static constexpr int TypePath = static_cast<int>(KVBEnums::RoadType::Walkway);
    static constexpr int TypeWater = static_cast<int>(KVBEnums::RoadType::River);

    /// What takes the place of a piece of that kind when this one is drawn over it.
    struct BridgeTemplate {
        int roadType;
        Engine::Template bridge;
    };

    struct Settings {
        int type = 0;
        /// The kinds of neighbour that it joins. A crossing lies along those, and its other kind passes across it.
        int interactionMask = 255;
        /// By neighbour mask: 1 north, 2 east, 4 south, 8 west.
        std::array<Engine::Sprite, 16> sprites;
        /// What is drawn in front of passing vehicles, if anything, and what that hangs from if not the piece itself.
        std::array<Engine::Sprite, 16> foreground;
        Handle<Engine::Object> foregroundParent;
        std::vector<BridgeTemplate> bridgeTemplates;
    };

    explicit Road(Settings settings) : _settings(std::move(settings)) {}

    /// Whether the kinds are the same, or with `includeBridges`, have one in common.
    static bool RoadsMatch(int a, int b, bool includeBridges) { return includeBridges ? (a & b) > 0 : a == b; }
    /// Null off the grid, too.
    static Road* GetRoadOfTypeAt(IsometricGrid& grid, GridIndex index, int type, bool includeBridges);
    static bool RoadExists(IsometricGrid& grid, GridIndex index, int type, bool includeBridges = false) {
        return GetRoadOfTypeAt(grid, index, type, includeBridges) != nullptr;
    }

    int Type() const { return _settings.type; }
    bool IsNormalRoad() const { return Type() == TypeRoad || Type() == TypePath || Type() == TypeWater; }
    GridTile& Tile() const { return Owner().Require<GridTile>(); }
    /// Null when it cannot be drawn over that kind.
    Engine::Template GetBridgeTemplate(int roadType) const;
    bool CanBuildBridgeOver(int roadType) const { return static_cast<bool>(GetBridgeTemplate(roadType)); }

    /// The neighbour mask, as of the last `UpdateSprite`.
    int SpriteIndex() const { return _spriteIndex; }
    void UpdateSprite();
    /// Whether a vehicle of that kind may pass over it in that direction.
    bool IsAccessableFrom(Direction direction, int vehicleType) const;

    void OnGridTileHiddenChanged() override;

private:
    bool InteractsWithNeighbour(IsometricGrid& grid, GridIndex index) const;
    void ShowForeground(const Engine::Sprite& sprite);

    Settings _settings;
    int _spriteIndex = 0;
    Handle<Engine::SpriteRenderer> _foregroundRenderer;
};

} // namespace TALMOEngine
