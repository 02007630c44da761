/*
 * Checks what a list-based asset collection finds by name when its list holds blanks and a
 * repeated name.
 */
#include "engine/render/Sprite.h"
#include "game/shell/assets/AssetCollection.h"
#include "support/EngineTest.h"

using Engine::Sprite;

namespace {

struct Fruit final : KVB::ListAssetCollection<Sprite, Fruit> {
    using ListAssetCollection::ListAssetCollection;
};

using AssetCollectionTest = Support::EngineTest;

TEST_F(AssetCollectionTest, LeavesOutEmptyEntriesAndKeepsTheFirstOfAName) {
    const Sprite apple({.name = "apple"});
    const Sprite pear({.name = "pear"});
    // Two blanks and a second apple go in, yet the log has just two lines: the blanks share one
    // warning, and the repeated name gets its own.
    Engine::Object::Create("Fruit").Add<Fruit>(std::vector{apple, {}, pear, {}, Sprite({.name = "apple"})});

    EXPECT_EQ(Fruit::Instance()->GetAsset("apple"), apple);
    EXPECT_EQ(Fruit::Instance()->GetAsset("pear"), pear);
    EXPECT_FALSE(Fruit::Instance()->GetAsset("plum"));
    EXPECT_FALSE(Fruit::Instance()->ContainsAsset("plum"));
    EXPECT_THAT(log.Take(),
                testing::ElementsAre("There were missing elements or null elements in AssetCollection 'Fruit'",
                                     "Duplicate asset 'apple' in 'Fruit'"));
}

} // namespace
