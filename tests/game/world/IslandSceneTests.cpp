/*
 * Checks what a player sees of whole islands: terrain without gaps, drawing order, mist, parallax
 * and the tiles laid over a flooded surface. Some cases open real islands and look at drawn pixels
 * or at the tiles found, while others set up a few objects of their own beside the island. Effects
 * that need time, such as mist and flood, are looked at only after waiting.
 */
#include "game/world/ambient/Parallax.h"
#include "game/world/templates/TileTemplates.h"
#include "game/world/terrain/KVBDisasterManager.h"
#include "support/IslandTest.h"

namespace {

using namespace TALMOEngine;
using IslandScene = Support::IslandTest;

TEST_F(IslandScene, EveryIslandsTerrainCoversTheViewAtBothEndsOfTheZoom) {
    // The camera's background takes this colour, so a pixel that has it exactly is one that no
    // terrain covered.
    constexpr std::uint32_t Gap = 0xFF00FF;
    for (int index = 0; index < static_cast<int>(Island::Count); ++index) {
        Open(static_cast<Island>(index));
        island->IslandCamera().SetBackground(Color::FromRgb(Gap));
        const Vector2 middle = island->IslandBounds().Center();
        // Two opposite corners at the widest zoom and the middle at the closest. The far targets
        // end at the bounds, so the view lies right against them. The first entry spells out its
        // type because the other two take theirs from it.
        for (const auto& [notches, place] : {std::pair(-50.0f, Vector2(-1e6, 1e6)), {-50, {1e6, -1e6}}, {50, middle}}) {
            // The zoom comes first, as the size of the view decides how far it can be moved.
            Wheel(notches);
            island->Input()->CenterViewOn(place.x, place.y, false);
            Step();
            EXPECT_EQ(std::ranges::count(Draw().Pixels(), 0xFF000000 | Gap), 0) << IslandNames[index];
        }
    }
}

TEST_F(IslandScene, WhatStandsInFrontIsDrawnInFrontWhateverTheFootprints) {
    // Keeps one building for each side length that occurs.
    std::map<int, Handle<GridTile>> bySide;
    for (const Content::BuildingDefinition& building : Content::Buildings().All())
        if (!bySide.contains(building.gridSizeU))
            bySide[building.gridSizeU] = TemplateOf(building.name).Instantiate<GridTile>();
    ASSERT_GT(bySide.size(), 3u);
    // Moves the tile and returns its order as a plain number, so one tile can play both the back
    // and the front when the sides are equal. For a back of 2 and a front of 3 the slide runs from
    // -1 to 2; at -1 the front is anchored at 23,19 and touches the back only at 19 along that
    // edge.
    const auto orderAt = [&](int side, GridIndex anchor, bool mirrored) {
        bySide[side]->SetIndex(anchor);
        bySide[side]->SetMirrored(mirrored);
        return bySide[side]->SortingOrder();
    };

    // Every way in which one can touch a front edge of the other.
    for (const int back : std::views::keys(bySide))
        for (const int front : std::views::keys(bySide))
            for (int slide = 1 - back; slide < front; ++slide)
                for (const GridIndex anchor : {GridIndex(20 + front, 20 + slide), GridIndex(20 + slide, 20 + front)})
                    EXPECT_LT(orderAt(back, {20, 20}, true), orderAt(front, anchor, false)) << back << " " << front;
}

TEST_F(IslandScene, MistGathersOverTheSwampsWater) {
    Open(Island::SwampySlopes);
    Wait(10);
    int wisps = 0;
    // Mist still too faint to see does not count.
    for (const GridTile* tile : island->Grid().Owner().GetAllInChildren<GridTile>())
        wisps += tile->Owner().Name() == "Mist" && tile->SpriteRenderer()->Tint().a > 0.2f;
    EXPECT_GT(wisps, std::ranges::count(island->Grid().Elements(), KVBEnums::SurfaceType::Water, &GridElement::Type));
}

TEST_F(IslandScene, AParallaxLayerFollowsTheCameraInPart) {
    Engine::Object& layer = Engine::Object::Create("Layer");
    // The layer moves by what each factor leaves of 1: for a camera step of 100 that is 50 across
    // and, with a factor of 1, nothing upwards.
    layer.Add<Parallax>(*island, Vector2(0.5f, 1));
    Step();
    const Vector3 before = layer.Position();
    Engine::Object& camera = island->IslandCamera().Owner();
    camera.SetPosition(camera.Position() + Vector3(100, 100));
    Step();
    EXPECT_LT(Distance(layer.Position(), before + Vector3(50, 0)), 0.01f);
}

TEST_F(IslandScene, ASurfaceOverlayFollowsTheOutlineAndReusesItsTiles) {
    Engine::Object& holder = Engine::Build("Small", nullptr, [&](Engine::Object& object) {
        object.Add<IsometricGrid>(*island, IsometricGrid::Settings{.size = {3, 2}, .elementTypes = "3\t1\t1\n3\t3\t1"});
    });
    std::array<Engine::Sprite, 16> sprites;
    // Each sprite is named after its place in the array, so the text below shows which one a tile
    // was given.
    for (std::size_t number = 0; number < sprites.size(); ++number)
        sprites[number] = Engine::Sprite({.name = std::to_string(number)});
    const Engine::Template tile("Flood",
                                [](Engine::Object& object) { TileTemplates::AddTile(object, "signs/buy", {}); });
    auto& flood = Engine::Object::Create("Flood").Add<KVBDisasterManager>(holder.Require<IsometricGrid>(),
                                                                          KVBEnums::SurfaceType::Water, tile, sprites);
    const auto shown = [&] {
        std::string text;
        for (const GridTile* each : holder.GetAllInChildren<GridTile>())
            text += each->Index().ToString() + each->SpriteRenderer()->GetSprite().Name() + " ";
        return text;
    };

    Wait(4.9);
    EXPECT_EQ(shown(), "");
    Wait(0.3);
    // A tile's number adds 8 if its own cell is water, 4 for the cell before it in the second
    // index, 2 for the one before it in the first and 1 for the one before it in both. At 1,1 that
    // is 8 + 2 + 1 = 11. The sum for 2,0 is 0, so it gets no tile.
    EXPECT_EQ(shown(), "(0,0)8 (0,1)12 (1,0)2 (1,1)11 (2,1)2 ");
    flood.RemoveSprites();
    EXPECT_EQ(shown(), "");
    flood.AddSprites();
    // Five children and not ten: showing the flood again leaves no second set behind, and none are
    // parked under the flood's own object.
    EXPECT_EQ(holder.ChildCount(), 5);
    EXPECT_EQ(flood.Owner().ChildCount(), 0);
}

} // namespace
