#include "game/world/ambient/LotFigures.h"

#include "engine/render/SpriteRenderer.h"
#include "game/world/ambient/Randomizer.h"
#include "packages/query/RandomSelection.h"

namespace TALMOEngine {

void LotFigures::AddTo(GridTile& tile, std::span<const Engine::Sprite> poses, int count) {
    // The building's origin is the front corner of its lot, and the front yard lies just above it, clear of the
    // neighbours on either side whatever the lot's size.
    constexpr Vector3 NearestPlace{-14, 8, 0};
    constexpr Vector3 FarthestPlace{14, 18, 0};
    Engine::Object& yard = tile.Owner().AddChild("Figures");
    for (int figure = 0; figure < count; ++figure) {
        Engine::Object& person = yard.AddChild("Figure");
        person.Add<Engine::SpriteRenderer>(OrvaneLinq::PickRandom(poses));
        person.Add<Randomizer>(Randomizer::Settings{.minPosition = NearestPlace,
                                                    .maxPosition = FarthestPlace,
                                                    .randomizeZ = false,
                                                    .minScale = {0.95f, 0.95f},
                                                    .maxScale = {1.1f, 1.1f}});
    }
    yard.Add<LotFigures>(tile);
}

void LotFigures::OnStart() {
    _tile->DidUpdateTransformEvent += Bind(this, [this](GridTile&) { FollowTile(); });
    _tile->TilesHiddenChangedEvent += Bind(this, &LotFigures::FollowTile);
    FollowTile();
}

void LotFigures::FollowTile() const {
    for (Engine::Object& person : Owner().Children()) {
        person.SetActive(!_tile->Hidden());
        if (auto* renderer = person.Get<Engine::Renderer>())
            renderer->SetSortingOrder(_tile->SortingOrder() + 1);
    }
}

} // namespace TALMOEngine
