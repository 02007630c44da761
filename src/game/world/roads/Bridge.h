/*
 * Waits until the tile is a preview or has been created, then sets the front part's depth once and
 * ignores later changes.
 */
#pragma once

#include "game/world/IsometricIsland.h"

/// Brings the near railing of a bridge forward, so that vehicles pass behind it.
class Bridge final : public Engine::Component, public TALMOEngine::IGridTileListener {
public:
    explicit Bridge(Handle<Engine::Object> front) : _front(front) {}

    void OnGridTileStatusChanged(TALMOEngine::GridTile::Status /*oldStatus*/) override {
        using enum TALMOEngine::GridTile::Status;
        const auto& tile = Owner().Require<TALMOEngine::GridTile>();
        if (_didFixFrontZ || !_front || (tile.GetStatus() != Preview && tile.GetStatus() != Created))
            return;
        const auto& grid = TALMOEngine::IsometricIsland::GetParent(*this)->Grid();
        // Takes the depth of the cell two steps along v and subtracts the bridge's own z, since
        // the front is placed by its local position: 7 and 5 would give 2.
        const float depth = grid.GetZForGridIndex({tile.Index().u, tile.Index().v + 2});
        _front->SetLocalPosition({_front->LocalPosition().XY(), depth - Owner().LocalPosition().z});
        _didFixFrontZ = true;
    }

private:
    Handle<Engine::Object> _front;
    bool _didFixFrontZ = false;
};
