#include "game/city/chests/DropChest.h"

#include "engine/Random.h"
#include "game/city/chests/ChestParts.h"
#include "game/economy/KVBGameState.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"

using namespace TALMOEngine;

Engine::Template DropChest::MakeTemplate() {
    return Engine::Template(std::string(TemplateName), [](Engine::Object& object) {
        // It draws nothing, and only carries the tile's order for the chest's looks to follow.
        auto& order = object.Add<Engine::SpriteRenderer>();
        auto& tile = object.Add<GridTile>(GridTile::Settings{.requiredGridType = KVBEnums::SurfaceType::AnyTypeOfLand,
                                                             .canMirror = false,
                                                             .canHide = false,
                                                             .spriteRenderer = order});
        object.Add<DropChest>(AddChestParts(object, order), tile, 5, 10);
    });
}

void DropChest::OnCreate() {
    Chest::OnCreate();
    Init(Engine::Random::Range(_minGoldReward, _maxGoldReward));
}

bool DropChest::CanCollect() const {
    IsometricGrid* grid = _tile->Grid();
    if (!grid || !grid->IsWithinBounds(_tile->Index()))
        return true;
    const GridElement& cell = (*grid)[_tile->Index()];
    return cell.Type() <= KVBEnums::SurfaceType::None || cell.Unlocked();
}

void DropChest::Collect() {
    if (!CanCollect() || !KVBGameState::IsAvailable())
        return;
    // It leaves the save as it pays, or leaving the island while it opens would bring it back full.
    if (IsometricGrid* grid = _tile->Grid())
        grid->RemoveTile(*_tile);
    Chest::Collect();
}

void DropChest::AnimationEnd() {
    IsometricIsland::GetParent(*this)->Destroyer().DestroyTile(_tile.Get());
}
