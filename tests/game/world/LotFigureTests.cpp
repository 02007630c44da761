/*
 * Checks the people who stand about in front of a building: where they stand, how they are drawn,
 * and that they follow the building when it is moved or hidden. Small two-by-two buildings are
 * made from a definition, placed, lifted, dragged and confirmed through the builder. People are
 * the children of an object named "Figures" under the building, so the checks read them from there
 * and compare them with the building's own tile.
 */
#include "engine/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/SmallIsland.h"
#include "game/world/SortingLayer.h"

namespace TALMOEngine {
namespace {

using LotFigures = SmallIslandTest;

/// A shop, where people stand about, and a park bench, where nobody does.
Engine::Template MakeKind(const char* name, Content::BuildingKind kind) {
    const Content::BuildingDefinition definition{.kind = kind,
                                                 .sprite = "buildings/Cottage",
                                                 .gridSizeU = 2,
                                                 .gridSizeV = 2,
                                                 .requiredGridType = KVBEnums::SurfaceType::Grass};
    // The definition is captured by value because the template runs this function later, when the
    // local one is gone.
    return Engine::Template(name, [definition](Engine::Object& object) {
        object.Add<TestBuilding>(TileTemplates::AddBuildingParts(object, definition));
    });
}

/// Where each person stands and how large.
std::vector<std::pair<Vector3, Vector2>> Stances(const Engine::Object& yard) {
    // Local values make the stances comparable whatever the building's place on the island.
    std::vector<std::pair<Vector3, Vector2>> stances;
    for (const Engine::Object& person : yard.Children())
        stances.emplace_back(person.LocalPosition(), person.LocalScale());
    return stances;
}

TEST_F(LotFigures, StandInTheFrontYardJustBeforeTheirBuildingAndGoOutOfSightWithIt) {
    const Handle shop = Build(MakeKind("Shop", Content::BuildingKind::Commercial), 5, 5);
    ASSERT_TRUE(shop);
    const Engine::Object* yard = shop->Owner().FindChild("Figures");
    ASSERT_NE(yard, nullptr);
    // The checks below loop over the children and would pass without looking at anything if there
    // were none.
    ASSERT_EQ(yard->ChildCount(), 1);
    // The allowed area is relative to the yard: 14 to either side and 8 to 18 up, with a little
    // slack for rounding. An order just one above the building's keeps a person in front of it.
    const auto expectInFront = [&] {
        for (const Engine::Object& person : yard->Children()) {
            EXPECT_TRUE(Rect(-14, 8, 28, 10).Expanded(0.01f).Contains(person.LocalPosition().XY())) << person.Name();
            EXPECT_EQ(person.Get<Engine::Renderer>()->SortingOrder(), shop->Tile().SortingOrder() + 1);
            EXPECT_EQ(person.IsActive(), !shop->Tile().Hidden());
        }
    };
    expectInFront();

    // Lifted, the building draws over everything and takes the colour of where it would go, and its people with it.
    Builder().BeginMove(shop->Owner());
    Step();
    DragTo(1, 5);
    const Engine::SpriteRenderer& lifted = *shop->Tile().SpriteRenderer();
    ASSERT_EQ(lifted.SortingLayer(), SortingLayer::BuildingPreview);
    // Over water the tint is not white, so the equal tints below show that the colour was really
    // passed on and not that both kept the default.
    ASSERT_NE(lifted.Tint(), Color::White) << "over the water";
    for (const Engine::Object& person : yard->Children()) {
        const auto& drawn = person.Require<Engine::SpriteRenderer>();
        EXPECT_EQ(drawn.SortingLayer(), lifted.SortingLayer());
        EXPECT_EQ(drawn.Tint(), lifted.Tint());
    }
    DragTo(7, 7);
    // Moved nearer, the building draws over more of the island, and its people with it.
    Confirm();
    // Confirms that the move was accepted; otherwise the check that follows would look at the old
    // place again.
    ASSERT_EQ(At(7, 7), shop);
    expectInFront();

    // Hiding and showing again both have to reach the people, who must not stay switched off.
    shop->Tile().SetHidden(true);
    expectInFront();
    shop->Tile().SetHidden(false);
    expectInFront();

    const Handle bench = Build(MakeKind("Bench", Content::BuildingKind::Decoration), 2, 2);
    ASSERT_TRUE(bench);
    EXPECT_EQ(bench->Owner().FindChild("Figures"), nullptr);
}

TEST_F(LotFigures, StandTheSameOnTheSameLotAndLeaveTheGamesChancesAlone) {
    const Engine::RandomSource before = Engine::Random::Source();
    const Handle shop = Build(MakeKind("Shop", Content::BuildingKind::Commercial), 5, 5);
    ASSERT_TRUE(shop);
    // Drawing changes a source, so the constant copy is copied once more. If placing the shop had
    // drawn even one number from the shared source, the two would now give different bits.
    Engine::RandomSource untouched = before;
    EXPECT_EQ(Engine::Random::Source().NextBits(), untouched.NextBits());

    const Engine::Object& yard = *shop->Owner().FindChild("Figures");
    const auto firstStances = Stances(yard);
    // Goes to another lot and back. The stances must depend on the lot alone: anything carried
    // over from the moves in between would leave the people standing differently.
    for (const GridIndex lot : {GridIndex(7, 7), GridIndex(5, 5)}) {
        Builder().BeginMove(shop->Owner());
        Step();
        DragTo(lot.u, lot.v);
        Confirm();
        ASSERT_EQ(At(lot.u, lot.v), shop);
    }
    EXPECT_EQ(Stances(yard), firstStances);
}

} // namespace
} // namespace TALMOEngine
