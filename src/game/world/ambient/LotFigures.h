#pragma once

#include "engine/render/Sprite.h"
#include "game/world/grid/GridTile.h"

#include <span>

namespace TALMOEngine {

/// The people who stand about on a building's lot: each in one of a few poses, somewhere in the front yard, drawn just
/// in front of the building and out of sight with it.
///
/// Where they stand is decoration and nothing else, so it is drawn from a source of its own, seeded by the lot: it
/// leaves the game's own chances as they were, and the same lot shows the same people every time.
class LotFigures final : public Engine::Component {
public:
    /// Puts `count` people, each in one of the `poses`, on the lot of the building that `placement` is for, before its
    /// tile is made: they take the tile's drawing order, layer and colour as its other parts do, so that they rise and
    /// redden with it while it is moved. The poses must outlive the building.
    static void AddTo(Engine::Object& building, GridTile::Settings& placement, std::span<const Engine::Sprite> poses,
                      int count);

    /// People are drawn larger than life beside the buildings, so that they read as people at the default zoom.
    static constexpr float LifeSize = 1.35f;

    explicit LotFigures(std::span<const Engine::Sprite> poses) : _poses(poses) {}

private:
    void OnStart() override;

    void FollowTile();
    /// Draws each person's pose, place and size anew, once the building stands on another lot.
    void StandAbout();

    Handle<GridTile> _tile;
    std::span<const Engine::Sprite> _poses;
    GridIndex _standingAt = GridIndex::Invalid;
};

} // namespace TALMOEngine
