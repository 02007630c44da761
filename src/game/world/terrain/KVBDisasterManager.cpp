/*
 * Lays overlay tiles along one surface of the grid, one for each grid corner that touches a
 * covered cell. OnStart only schedules this, so the surface is read as it stands after the delay.
 * AddSprites fills the pool from its front and leaves tiles beyond those it needs as they are, so
 * RemoveSprites comes before a second call.
 */
#include "game/world/terrain/KVBDisasterManager.h"

#include "framework/routines/ActionInvoker.h"

using namespace TALMOEngine;

void KVBDisasterManager::OnStart() {
    KVB::Extensions::ActionInvoker::Invoke(*this, Bind(this, &KVBDisasterManager::AddSprites), Delay);
}

KVBEnums::SurfaceType KVBDisasterManager::GetElementType(int u, int v) const {
    return _grid->IsWithinBounds(u, v) ? _grid->At(u, v).Type() : KVBEnums::SurfaceType::None;
}

void KVBDisasterManager::AddSprites() {
    const auto covers = [this](int u, int v) { return GetElementType(u, v) == _elementType; };
    std::size_t used = 0;
    for (int u = 0; u < _grid->Size().u; ++u) {
        for (int v = 0; v < _grid->Size().v; ++v) {
            // A lone covered cell (3, 3) gets four tiles: number 8 at corner (3, 3), 2 at (4, 3),
            // 4 at (3, 4) and 1 at (4, 4).
            const int number = GetSpriteNumber(covers(u - 1, v - 1), covers(u, v - 1), covers(u - 1, v), covers(u, v));
            if (number == 0)
                continue;
            if (used == _pool.size())
                _pool.emplace_back(_tileTemplate.Instantiate<GridTile>(&_grid->Owner()));
            GridTile& tile = *_pool[used++];
            tile.Owner().SetParent(&_grid->Owner());
            tile.Owner().SetActive(true);
            tile.SpriteRenderer()->SetSprite(_sprites.at(static_cast<std::size_t>(number)));
            tile.SetIndex({u, v});
            tile.UpdateTransform();
        }
    }
}

void KVBDisasterManager::RemoveSprites() {
    for (const Handle<GridTile>& tile : _pool) {
        tile->Owner().SetActive(false);
        tile->Owner().SetParent(&Owner());
    }
}
