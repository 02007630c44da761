#include "app/Start.h"

#include "app/scenes/SceneBuilders.h"
#include "engine/scene/Scenes.h"

namespace App {

void Start() {
    using Engine::Scenes::Register;
    Register("First", BuildFirstScene);
    Register("SplashOrvane", BuildSplashScene);
    Register("Welcome", BuildWelcomeScene);
    Register("Loading", BuildLoadingScene);
    Register("Game", BuildGameScene);
    Engine::Scenes::Load("First");
}

} // namespace App
