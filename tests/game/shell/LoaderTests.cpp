/*
 * Drives the switch from one scene to another through a loading scene and checks what is shown,
 * decoded or tapped on the way. The first two tests register small scenes named Old, New and
 * Loading, hand the loader a request and step frames until New has taken over. Meanwhile a
 * recording loader notes the progress and a counting decoder notes the atlas work, and the checks
 * read both at the end. The last test plays the real game up to its city and taps while the loader
 * is still at work.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/shell/loading/Loader.h"
#include "platform/desktop/SdlImages.h"
#include "support/EngineTest.h"
#include "support/Playing.h"
#include "support/Sight.h"

namespace {

using namespace Engine;

// Kept outside the loader because the scene's builder creates that object and the test holds no
// reference to it.
std::vector<float> shown;

class RecordingLoader final : public KVB::Loader {
    void SetProgress(float progress) override { shown.push_back(progress); }
};

class Request final : public KVB::SceneRequest {
public:
    std::string SceneName() const override { return "New"; }
    // The work's own progress is scaled by this share: 0.5 shows as 0.2 and completion as 0.4, and
    // the scene itself accounts for the rest up to 1.
    float LoadingWeight() const override { return 0.4f; }
    Routine LoadDuringSceneSwitch() override {
        EXPECT_FALSE(Scenes::Find("Old"));
        Object::Create("MadeByTheWork");
        SetProgress(0.5f);
        co_yield NextFrame;
        Complete();
    }
};

/// Counts the atlas pages decoded.
class CountingImages final : public Platform::Images {
public:
    std::optional<Platform::Bitmap> Decode(std::string_view bytes) override { return _images.Decode(bytes); }
    bool DecodeAtlasBands(Platform::QoiBands& bands, const Platform::QoiBands::Reader& read,
                          const std::vector<bool>& wanted, Platform::Bitmap& pixels) override {
        ++decoded;
        return _images.DecodeAtlasBands(bands, read, wanted, pixels);
    }
    std::string EncodePng(const Platform::Bitmap& bitmap) override { return _images.EncodePng(bitmap); }

    int decoded = 0;

private:
    Platform::SdlImages _images;
};

using Loader = Support::EngineTest;

TEST_F(Loader, SwitchesBehindItsSceneAndHandsOnWhatWasMadeMeanwhile) {
    Scenes::Register("Old", {});
    Scenes::Register("New", {});
    Scenes::Register("Loading", [](Scene& scene) { scene.AddObject("Loader").Add<RecordingLoader>(); });
    Scenes::Load("Old");
    Step();

    KVB::Loader::LoadScene(std::make_shared<Request>());
    KVB::Loader::LoadScene(std::make_shared<Request>());
    EXPECT_THAT(log.Take(), testing::ElementsAre("Requested scene 'New' while 'New' is being loaded."));
    Support::Playing::AwaitScene(*this, "New");

    // The same value may be reported on several frames, so neighbouring repeats are dropped: 0, 0,
    // 0.2, 0.2 becomes 0, 0.2. The returned range is the leftover tail, hence its begin is where
    // erasing starts.
    shown.erase(std::ranges::unique(shown).begin(), shown.end());
    EXPECT_THAT(shown, testing::ElementsAre(0, 0.2f, 0.4f, 1));
    EXPECT_EQ(Scenes::Active().Name(), "New");
    EXPECT_TRUE(Scenes::Active().FindObject("MadeByTheWork"));
    EXPECT_FALSE(Object::Find("Loader"));
}

TEST_F(Loader, LoadsWhatTheNewSceneShowsBeforeAnyFrameShowsIt) {
    Scenes::Register("Old", {});
    Scenes::Register("New", [](Scene& scene) {
        scene.AddObject("Camera").Add<Camera>(500);
        scene.AddObject("Huts").Add<SpriteRenderer>(Resources::GetSprite("buildings/BeachHuts"));
    });
    Scenes::Register("Loading", [](Scene& scene) { scene.AddObject("Loader").Add<RecordingLoader>(); });
    Scenes::Load("Old");
    Step();
    // Installed only after Old has run, so the count starts at 0 for the switch under test.
    CountingImages& images = Platform::Install<Platform::Images, CountingImages>();

    KVB::Loader::LoadScene(std::make_shared<Request>());
    int decodedWhileDrawing = 0;
    // Goes on past the arrival of New until the loader has finished too. The cap of 100 frames
    // keeps a stuck switch from hanging the test, and the assertion below reports it.
    for (int frame = 0; frame < 100 && (!Scenes::Find("New") || KVB::Loader::IsLoading()); ++frame) {
        Step();
        // Taken between Step and Draw, so that decoding during the step is allowed and only
        // decoding caused by drawing is counted.
        const int before = images.decoded;
        Draw();
        decodedWhileDrawing += images.decoded - before;
    }
    ASSERT_FALSE(KVB::Loader::IsLoading());
    EXPECT_EQ(images.decoded, 1);
    EXPECT_EQ(decodedWhileDrawing, 0);
    EXPECT_FALSE(Resources::IsAnythingAwaited());
}

TEST_F(Loader, HandsTheWorldMapATapWhileItFadesOffIt) {
    Support::Playing::StartToWelcome(*this);
    Support::Playing::Tap(*this, "Play");
    // The emptiness check has to come before front(), which needs at least one element.
    const auto reachable = [] {
        const std::vector<Support::Sight::Seen> island = Support::Sight::Find("ToGoneGreenlands");
        return Scenes::Active().Name() == "Game" && !island.empty() && !Support::Sight::IsCovered(island.front());
    };
    ASSERT_TRUE(WaitUntil(reachable));
    // The tap below only tests something if the loader is still busy at this moment.
    EXPECT_TRUE(KVB::Loader::IsLoading());
    Tap(Support::Sight::Find("ToGoneGreenlands").front().area.Center());
    Wait(3);
    EXPECT_FALSE(WorldMapController::Instance()->IsWorldMapVisible());
}

} // namespace
