/*
 * Checks point queries against polygon and box colliders. Points are given in world space and have
 * to be taken back through the parents' placement, which changes between checks without a frame in
 * between.
 */
#include "engine/scene/Collider.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using ColliderTest = Support::EngineTest;

TEST_F(ColliderTest, AConcavePolygonFollowsItsParentsMovesAndMirroring) {
    Object& parent = Object::Create("Parent");
    const std::vector<Vector2> letterL{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    auto& collider = parent.AddChild("Shape").Add<Collider>(letterL);
    // A horizontal line through this point meets the corners at (10, 10) and (20, 10), where
    // counting crossed edges can easily count one twice.
    EXPECT_TRUE(collider.Contains({5, 10})) << "level with two corners";
    EXPECT_FALSE(collider.Contains({15, 15}));

    parent.SetPosition({100, 0});
    parent.SetLocalScale({-2, 1});
    // Back in the shape's space this is (100 - 65) / 2 = 17.5, inside the L's foot. At height 15
    // the same x falls in its notch.
    EXPECT_TRUE(collider.Contains({65, 5}));
    EXPECT_FALSE(collider.Contains({65, 15}));
    EXPECT_FALSE(collider.Contains({5, 10}));
}

TEST_F(ColliderTest, QueriesFindOnlyCollidersInPlay) {
    const auto box = [] { return &Object::Create("Box").Add<Collider>(Rect(-5, -5, 10, 10)); };
    const std::array boxes{box(), box(), box(), box(), box()};
    Object::Create("Shapeless").Add<Collider>();
    // Three ways out of play: disabled, on an inactive object, and destroyed, which needs the
    // frame below to take effect.
    boxes[0]->SetEnabled(false);
    boxes[2]->Owner().SetActive(false);
    boxes[4]->Owner().Destroy();
    RunFrame();
    EXPECT_THAT(Collider::AllAt({}), UnorderedElementsAre(boxes[1], boxes[3]));
    EXPECT_THAT(Collider::AllAt({6, 0}), IsEmpty());
}

} // namespace
