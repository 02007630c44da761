#pragma once

#include "engine/render/Sprite.h"
#include "game/world/grid/GridTile.h"

namespace TALMOEngine {

/// The people who stand about on a building's lot: each in one of a few poses, somewhere in the front yard, drawn just
/// in front of the building and out of sight with it.
class LotFigures final : public Engine::Component {
public:
    /// Puts `count` people, each in one of the `poses`, on the lot of the building that the tile places.
    static void AddTo(GridTile& tile, std::span<const Engine::Sprite> poses, int count);

    explicit LotFigures(GridTile& tile) : _tile(tile) {}

private:
    void OnStart() override;

    void FollowTile() const;

    Handle<GridTile> _tile;
};

} // namespace TALMOEngine
