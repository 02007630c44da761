#include "engine/render/Renderer.h"
#include "game/world/SmallIsland.h"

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
    return Engine::Template(name, [definition](Engine::Object& object) {
        object.Add<TestBuilding>(TileTemplates::AddBuildingParts(object, definition));
    });
}

TEST_F(LotFigures, StandInTheFrontYardJustBeforeTheirBuildingAndGoOutOfSightWithIt) {
    const Handle shop = Build(MakeKind("Shop", Content::BuildingKind::Commercial), 5, 5);
    ASSERT_TRUE(shop);
    const Engine::Object* yard = shop->Owner().FindChild("Figures");
    ASSERT_NE(yard, nullptr);
    ASSERT_EQ(yard->ChildCount(), 1);
    const auto expectInFront = [&] {
        for (const Engine::Object& person : yard->Children()) {
            EXPECT_TRUE(Rect(-14, 8, 28, 10).Expanded(0.01f).Contains(person.LocalPosition().XY()))
                << person.Name();
            EXPECT_EQ(person.Get<Engine::Renderer>()->SortingOrder(), shop->Tile().SortingOrder() + 1);
            EXPECT_EQ(person.IsActive(), !shop->Tile().Hidden());
        }
    };
    expectInFront();

    // Moved nearer, the building draws over more of the island, and its people with it.
    Builder().BeginMove(shop->Owner());
    Step();
    DragTo(7, 7);
    Confirm();
    ASSERT_EQ(At(7, 7), shop);
    expectInFront();

    shop->Tile().SetHidden(true);
    expectInFront();
    shop->Tile().SetHidden(false);
    expectInFront();

    const Handle bench = Build(MakeKind("Bench", Content::BuildingKind::Decoration), 2, 2);
    ASSERT_TRUE(bench);
    EXPECT_EQ(bench->Owner().FindChild("Figures"), nullptr);
}

} // namespace
} // namespace TALMOEngine
