/*
 * Installs the app's own versions of four platform services, then ties scene names to the
 * functions that build them and asks for the first scene. Loading comes last, so that the names
 * are known by then.
 */
#include "app/Start.h"

#include "app/island/IslandScene.h"
#include "app/scenes/SceneBuilders.h"
#include "app/stand_ins/DrawnConsentDialog.h"
#include "app/stand_ins/DrawnSpinner.h"
#include "app/stand_ins/PracticeAds.h"
#include "app/stand_ins/PracticeStore.h"
#include "app/stand_ins/SystemScreen.h"
#include "engine/scene/Scenes.h"
#include "platform/Services.h"

namespace App {

void Start() {
    Platform::Install<Platform::ConsentDialog, DrawnConsentDialog>();
    Platform::Install<Platform::Spinner, DrawnSpinner>();
    Platform::Install<Platform::Store, PracticeStore>();
    Platform::Install<Platform::AdNetwork, PracticeAds>();
    PrepareSystemScreens();

    using Engine::Scenes::Register;
    // The text is the key: Load must be given the same spelling as was registered here.
    Register("First", BuildFirstScene);
    Register("SplashOrvane", BuildSplashScene);
    Register("Welcome", BuildWelcomeScene);
    Register("Loading", BuildLoadingScene);
    Register("Game", BuildGameScene);
    RegisterIslandScenes();
    Engine::Scenes::Load("First");
}

} // namespace App
