/*
 * Follows a background picture from its file to the sprite renderer, and away again with the
 * component that loaded it.
 */
#include "game/shell/lifecycle/BackgroundLoader.h"

#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace {

using BackgroundLoaderTest = Support::EngineTest;

TEST_F(BackgroundLoaderTest, ShowsItsPictureForAsLongAsItLivesAndReportsAMissingOne) {
    const Platform::Path picture = files.DataFolder() / "sky";
    // The screenshot serves as the picture to load, and its size is the one that the sprite must
    // report.
    SaveScreenshot(picture);
    Engine::Object& object = Engine::Object::Create("Background");
    auto& renderer = object.Add<Engine::SpriteRenderer>();

    auto& loader = object.Add<BackgroundLoader>(picture.string(), renderer);
    EXPECT_EQ(renderer.GetSprite().Size(), Vector2(1280, 720));
    loader.Destroy();
    Step();
    EXPECT_FALSE(renderer.GetSprite());

    object.Add<BackgroundLoader>("nowhere", renderer);
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("'nowhere'")));
}

} // namespace
