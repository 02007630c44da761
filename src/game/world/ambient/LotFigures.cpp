/*
 * Puts figures on a building's lot and arranges them by chance seeded from the island's name, the
 * building's name and the lot. AddTo must run before the tile is made, because it enters each
 * figure in the tile's placement. Once started, the component listens to the tile: every event
 * leads to FollowTile, which rearranges the figures only if the lot has changed and then matches
 * their visibility to the tile's.
 */
#include "game/world/ambient/LotFigures.h"

#include "base/Hash.h"
#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/IsometricIsland.h"
#include "game/world/grid/IsometricGrid.h"

namespace TALMOEngine {
namespace {

// The building's origin is the front corner of its lot, and the front yard lies just above it, clear of the neighbours
// on either side whatever the lot's size.
constexpr Vector2 NearestPlace{-14, 8};
constexpr Vector2 FarthestPlace{14, 18};
// About life size, some a little taller.
constexpr float SmallestSize = 1.3f;
constexpr float LargestSize = 1.45f;

} // namespace

void LotFigures::AddTo(Engine::Object& building, GridTile::Settings& placement, std::span<const Engine::Sprite> poses,
                       int count) {
    Engine::Object& yard = building.AddChild("Figures");
    for (int figure = 0; figure < count; ++figure) {
        Engine::Object& person = yard.AddChild("Figure");
        placement.children.emplace_back(person.Add<GridTileChild>(person.Add<Engine::SpriteRenderer>(), 1));
    }
    yard.Add<LotFigures>(poses);
}

void LotFigures::OnStart() {
    _tile = Owner().Parent()->Require<GridTile>();
    _tile->DidUpdateTransformEvent += Bind(this, [this](GridTile&) { FollowTile(); });
    _tile->TilesHiddenChangedEvent += Bind(this, &LotFigures::FollowTile);
    // Called once by hand, for the state the tile reached before the subscriptions.
    FollowTile();
}

void LotFigures::FollowTile() {
    StandAbout();
    for (Engine::Object& person : Owner().Children())
        person.SetActive(!_tile->Hidden());
}

void LotFigures::StandAbout() {
    const GridIndex lot = _tile->Index();
    // Transform updates on the same lot must not make people jump. The index starts as Invalid, so
    // the first real lot is drawn.
    if (lot == _standingAt)
        return;
    _standingAt = lot;
    const IsometricGrid* grid = _tile->Grid();
    const std::uint64_t island = grid ? Hash::OfText(grid->Island().Owner().Name()) : 0;
    Engine::RandomSource chance(Hash::Mix(Hash::Mix(island, Hash::OfText(_tile->Owner().Name())), Hash::Of(lot)));
    for (Engine::Object& person : Owner().Children()) {
        if (auto* renderer = person.Get<Engine::SpriteRenderer>(); renderer && !_poses.empty())
            renderer->SetSprite(_poses[chance.Range(0, static_cast<int>(_poses.size()))]);
        // Braces evaluate from left to right, so x is drawn before y. All figures share one
        // sequence, so an added or reordered draw would rearrange everyone on existing lots.
        person.SetLocalPosition({chance.Range(NearestPlace.x, FarthestPlace.x),
                                 chance.Range(NearestPlace.y, FarthestPlace.y), person.LocalPosition().z});
        const float size = chance.Range(SmallestSize, LargestSize);
        person.SetLocalScale({size, size});
    }
}

} // namespace TALMOEngine
