// The sea, the ground and the landmarks of an island.

#include "app/island/IslandScene.h"

#include "engine/resources/Resources.h"
#include "game/content/GameContent.h"
#include "game/content/TerrainLayout.h"
#include "game/world/IsometricIsland.h"
#include "game/world/SortingLayer.h"
#include "game/world/effects/Smoke.h"
#include "game/world/terrain/Tilers.h"

using namespace Engine;
using namespace TALMOEngine;

namespace App {
namespace {

void AddPiece(Object& terrain, const Content::TerrainPiece& piece) {
    Object& object = terrain.AddChild(piece.sprite);
    object.SetLocalPosition(piece.position);
    object.SetLocalScale({piece.scale, piece.scale});
    object.Add<SpriteRenderer>(Resources::GetSprite(piece.sprite), piece.order).SetSortingLayer(SortingLayer::Terrain);

    // Shared by the four tilers below. A piece with Tiler::None ignores it and stays a single
    // sprite.
    const TilerSettings settings{.tilesX = piece.tilesX, .tilesY = piece.tilesY, .reverseY = true};
    switch (piece.tiler) {
    case Content::Tiler::None: break;
    case Content::Tiler::Sprite: object.Add<SpriteTiler>(settings); break;
    // The only tiler that also needs the piece's mask and step.
    case Content::Tiler::Masked: object.Add<MaskedTiler>(piece.mask, piece.step, settings); break;
    case Content::Tiler::Beach: object.Add<BeachTiler>(settings); break;
    case Content::Tiler::Water: object.Add<WaterTiler>(settings); break;
    }
}

void AddLandmark(Object& terrain, const IsometricGrid& grid, const Content::LandmarkDefinition& landmark) {
    constexpr float SmokeScale = 4;
    const auto [u, v] = landmark.cell;
    Object& object = terrain.AddChild(landmark.sprite);
    // Placed at the position of the next cell along both axes: a landmark in cell (3, 5) stands at
    // the position of (4, 6). The sorting order below still uses (3, 5).
    object.SetLocalPosition(grid.GetPositionForGridIndex({u + 1, v + 1}));
    // One more than the order of a grid tile with the same cell and size, so that the landmark
    // wins over such a tile instead of tying with it.
    object.Add<SpriteRenderer>(Resources::GetSprite(landmark.sprite),
                               GridTile::GetSortingOrder({u, v}, {landmark.size.u, landmark.size.v}) + 1);
    // A zero offset stands for no smoke, so a landmark cannot have smoke exactly at its own
    // origin.
    if (landmark.smoke != Vector2())
        Smoke::AddTo(object, landmark.smoke, SmokeScale);
}

} // namespace

void AddTerrain(IsometricIsland& island, const Content::IslandDefinition& definition) {
    Object& terrain = island.Owner().AddChild("Terrain");
    // The layout is read while the scene is built and is not kept after the loop.
    for (const Content::TerrainPiece& piece : Content::LoadTerrain(Content::ReadBaked, definition.island))
        AddPiece(terrain, piece);
    for (const Content::LandmarkDefinition& landmark : definition.landmarks)
        AddLandmark(terrain, island.Grid(), landmark);
}

} // namespace App
