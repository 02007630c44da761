/*
 * Checks where each tiler puts its copies of a sprite. CopiesBy builds a fresh source, adds the
 * tiler, lets two frames pass and turns the children into short texts of name and offset, which
 * the tests compare in order. The source is moved and scaled on purpose, so that mistakes with
 * parent coordinates would show in the offsets.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "game/world/terrain/Tilers.h"
#include "support/EngineTest.h"

namespace {

using namespace TALMOEngine;
using Engine::Object;
using testing::ElementsAre;

class TilerTest : public Support::EngineTest {
protected:
    /// The label of each copy, and how far it is from the source.
    template <class SomeTiler>
    std::vector<std::string> CopiesBy(auto... settings) {
        source = Object::Create("T");
        source->SetPosition({7, 9});
        source->SetLocalScale({2, 2});
        source->Add<Engine::SpriteRenderer>(sprite);
        source->Add<SomeTiler>(settings...);
        Step(2);

        std::vector<std::string> copies;
        for (const Object& copy : source->Children()) {
            const Vector3 offset = copy.Position() - source->Position();
            // Adding zero turns a negative zero into a plain one, which would otherwise print as
            // "-0".
            copies.push_back(fmt::format("{} {:.0f} {:.0f}", copy.Name(), offset.x + 0.0f, offset.y + 0.0f));
        }
        return copies;
    }

    Engine::Sprite sprite{{.size = {30, 20}}};
    Handle<Object> source;
};

TEST_F(TilerTest, EachTilerHasItsPattern) {
    // The spacing is the sprite's own 30 by 20, not doubled by the source's scale of 2. The source
    // stands for (0, 0), so four tiles need three copies.
    EXPECT_THAT(CopiesBy<SpriteTiler>(TilerSettings{.tilesX = 2, .tilesY = 2, .reverseY = true}),
                ElementsAre("T (1, 0) 30 0", "T (0, 1) 0 -20", "T (1, 1) 30 -20"));
    EXPECT_THAT(CopiesBy<BeachTiler>(TilerSettings{.tilesX = 3, .reverseX = true}),
                ElementsAre("T (1) -580 -290", "T (2) -1160 -580"));
    // Each column lowers the tile by 279 and the second row raises it by 580, so (2, 1) lies at
    // 580 - 2 * 279 = 22. No copy is made for (2, 0).
    EXPECT_THAT(CopiesBy<WaterTiler>(TilerSettings{.tilesX = 3, .tilesY = 2}),
                ElementsAre("T (1, 0) 580 -279", "T (0, 1) 0 580", "T (1, 1) 580 301", "T (2, 1) 1160 22"));

    // A hash marks a tile. The width is given as 100, while the -1 leaves the height to the
    // sprite's 20. The source's own place is unmarked, so its renderer is switched off.
    EXPECT_THAT(CopiesBy<MaskedTiler>("..#\n#.", Vector2(100, -1)), ElementsAre("T (2, 0) 200 0", "T (0, 1) 0 20"));
    EXPECT_FALSE(source->Require<Engine::SpriteRenderer>().IsEnabled());
    EXPECT_THAT(CopiesBy<MaskedTiler>("#"), ElementsAre("T (0, 0) 0 0"));
    EXPECT_TRUE(source->Require<Engine::SpriteRenderer>().IsEnabled());
}

TEST_F(TilerTest, BadSettingsCopyNothing) {
    EXPECT_THAT(CopiesBy<SpriteTiler>(TilerSettings{.tilesX = 3, .tilesY = 0}), testing::IsEmpty());
    sprite = {};
    EXPECT_THAT(CopiesBy<BeachTiler>(TilerSettings{.tilesX = 3}), testing::IsEmpty());
    // One message for the zero count and one for the missing sprite; neither case throws.
    EXPECT_THAT(log.Take(), ElementsAre(testing::HasSubstr("tilesY"), testing::HasSubstr("has no sprite.")));
}

TEST_F(TilerTest, CopiesWithScriptsDoNotTileAgain) {
    struct Script final : Engine::Component {};
    const Engine::Template original("T", [&](Object& object) {
        object.Add<Engine::SpriteRenderer>(sprite);
        object.Add<Script>();
        object.Add<SpriteTiler>(TilerSettings{.tilesX = 3, .doNotCopyScripts = false});
    });
    const Object& object = original.Instantiate();
    Step(3);
    // The source and its two copies have the script, but the tiler stays with the source alone; a
    // copied one would have tiled again during the three frames.
    EXPECT_EQ(object.GetAllInChildren<Script>().size(), 3u);
    EXPECT_EQ(object.GetAllInChildren<Tiler>().size(), 1u);
}

} // namespace
