#pragma once

#include "engine/scene/Template.h"
#include "game/world/grid/IsometricGrid.h"

/// Covers the cells of one surface with an overlay whose edges follow their outline, a few seconds after its start.
class KVBDisasterManager final : public Engine::Component {
public:
    static constexpr float Delay = 5;

    /// The template has a `GridTile` with a sprite renderer. The sprites go by `GetSpriteNumber`.
    KVBDisasterManager(TALMOEngine::IsometricGrid& grid, KVBEnums::SurfaceType elementType,
                       Engine::Template tileTemplate, std::array<Engine::Sprite, 16> sprites)
        : _grid(grid), _elementType(elementType), _tileTemplate(std::move(tileTemplate)), _sprites(std::move(sprites)) {
    }

    void AddSprites();
    /// Keeps the tiles for the next time.
    void RemoveSprites();

    /// `None` off the grid.
    KVBEnums::SurfaceType GetElementType(int u, int v) const;
    /// From whether the cells above, to the right of, to the left of and below a corner are covered.
    static int GetSpriteNumber(bool above, bool right, bool left, bool below) {
        return above + 2 * left + 4 * right + 8 * below;
    }

private:
    void OnStart() override;

    Handle<TALMOEngine::IsometricGrid> _grid;
    KVBEnums::SurfaceType _elementType;
    Engine::Template _tileTemplate;
    std::array<Engine::Sprite, 16> _sprites;
    std::vector<Handle<TALMOEngine::GridTile>> _pool;
};
