/*
 * Shows sprites by resource name and follows when their pixels are loaded and let go. Unloading is
 * a request that takes effect with the next frame, so the tests alternate stepping and drawing and
 * look in between. Ownership is read from the use counts of texture handles held by the test.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "platform/Memory.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ResourcesTest : public Support::EngineTest {
protected:
    static SpriteRenderer& Show(std::string_view name) {
        return Object::Create("Sprite").Add<SpriteRenderer>(Resources::GetSprite(name));
    }
    static TexturePtr PixelsOf(const SpriteRenderer& renderer) { return renderer.GetSprite().VersionFor(1)->texture(); }
    static std::size_t QuadsShown() { return ComposeFrame().Frame().quads.size(); }

    Camera& camera = Object::Create("Camera").Add<Camera>(500);
};

TEST_F(ResourcesTest, UnloadingKeepsWhatTheNextFrameShows) {
    SpriteRenderer& kept = Show("brand/app_icon");
    SpriteRenderer& hidden = Show("buildings/BeachHuts");
    Step();
    Draw();
    // These handles count as one user each and keep the textures alive, so a later equal pointer
    // means the same texture and not a reloaded one.
    const TexturePtr keptPixels = PixelsOf(kept);
    const TexturePtr hiddenPixels = PixelsOf(hidden);

    hidden.SetEnabled(false);
    Resources::UnloadUnused();
    Draw();
    // One use is the test's own and the other the engine's.
    EXPECT_EQ(hiddenPixels.use_count(), 2) << "what goes within a frame is still there until the next one";

    Step();
    Draw();
    EXPECT_EQ(hiddenPixels.use_count(), 1) << "let go";
    EXPECT_EQ(PixelsOf(kept), keptPixels);
    Step();
    Draw();
    EXPECT_EQ(PixelsOf(kept), keptPixels) << "until asked again";
}

// At namespace scope because the callback below captures nothing; it has to be reset before
// counting.
int pagesGivenBack = 0;

TEST_F(ResourcesTest, TheHeapsFreePagesGoBackOnceAfterAnUnloading) {
    Platform::SetFreePagesGiver([] { ++pagesGivenBack; });
    pagesGivenBack = 0;
    Step();
    Draw();
    Resources::UnloadUnused();
    std::vector<int> given;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        Draw();
        given.push_back(pagesGivenBack);
    }
    // The callback is taken off so that it doesn't stay in place for later tests.
    Platform::SetFreePagesGiver(nullptr);
    EXPECT_THAT(given, testing::ElementsAre(1, 1, 1)) << "in the frame that lets the pages go, and only then";
}

TEST_F(ResourcesTest, UnderACoverPixelsWaitToBeLoadedAheadAShareAFrame) {
    for (const char* name : {"brand/loading", "brand/welcome", "surfaces/grass_backdrop"})
        Show(name);
    Step();
    {
        const Resources::Cover cover;
        // Composing under a cover skips sprites whose pixels aren't loaded and leaves them
        // awaited.
        EXPECT_EQ(QuadsShown(), 0u);
        EXPECT_TRUE(Resources::IsAnythingAwaited());
        EXPECT_TRUE(Resources::LoadAhead()) << "three large pages are more than a frame's share";
        std::vector<std::size_t> shown{QuadsShown()};
        // LoadAhead returns true while more is left, so the third call, which loads the last page,
        // ends the loop and its frame is counted after it. The size limit stops the loop if
        // loading never finishes.
        while (Resources::LoadAhead() && shown.size() < 3)
            shown.push_back(QuadsShown());
        shown.push_back(QuadsShown());
        EXPECT_THAT(shown, testing::ElementsAre(1, 2, 3));
        EXPECT_FALSE(Resources::IsAnythingAwaited());
    }

    Show("buildings/BeachHuts");
    EXPECT_EQ(QuadsShown(), 4u) << "without a cover, pixels load when first drawn";
    EXPECT_FALSE(Resources::IsAnythingAwaited());
}

} // namespace
