#include "game/shell/loading/Loader.h"
#include "support/EngineTest.h"
#include "support/Playing.h"

namespace {

using namespace Engine;

std::vector<float> shown;

class RecordingLoader final : public KVB::Loader {
    void SetProgress(float progress) override { shown.push_back(progress); }
};

class Request final : public KVB::SceneRequest {
public:
    std::string SceneName() const override { return "New"; }
    float LoadingWeight() const override { return 0.4f; }
    Routine LoadDuringSceneSwitch() override {
        EXPECT_FALSE(Scenes::Find("Old"));
        Object::Create("MadeByTheWork");
        SetProgress(0.5f);
        co_yield NextFrame;
        Complete();
    }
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

    shown.erase(std::ranges::unique(shown).begin(), shown.end());
    EXPECT_THAT(shown, testing::ElementsAre(0, 0.2f, 0.4f, 1));
    EXPECT_EQ(Scenes::Active().Name(), "New");
    EXPECT_TRUE(Scenes::Active().FindObject("MadeByTheWork"));
    EXPECT_FALSE(Object::Find("Loader"));
}

} // namespace
