#pragma once

#include "game/shell/loading/SceneRequest.h"

namespace KVB {

/// Asks for the welcome screen. Behind the splash it starts the online services and asks for the player's consent.
class WelcomeSceneRequest final : public SceneRequest {
public:
    std::string SceneName() const override { return "Welcome"; }
    std::string LoaderSceneName() const override { return "SplashOrvane"; }
    float LoadingWeight() const override { return 0.4f; }
    Routine LoadDuringSceneSwitch() override;

private:
    static Routine InitializeOnlineServices();
    static void SendAnalyticsAfterInitialization();
};

} // namespace KVB
