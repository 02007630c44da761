#include "app/scenes/SceneBuilders.h"

#include "app/scenes/Screens.h"
#include "game/analytics/GameBootstrapper.h"
#include "game/online/KVBWebService.h"
#include "game/shell/cloud/GameSceneCloudSaveResolver.h"
#include "game/shell/lifecycle/KVBAutoSaver.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"
#include "game/shell/startup/ServiceRegisterers.h"

namespace App {
namespace {

void AddServices(Engine::Scene& scene) {
    scene.AddObject("Services").Add<KVB::KVBGameServiceLocatorRegisterer>();
    KVBWebService::AddTo(scene.AddObject("WebService"));
    // After the web service, which starts by restoring the friend code that the consent report carries.
    scene.AddObject("Bootstrapper").Add<KVB::GameBootstrapper>();
    scene.AddObject("SessionRestarter").Add<KVBSessionRestarter>();
    scene.AddObject("AutoSaver").Add<KVBAutoSaver>();
}

} // namespace

void BuildGameScene(Engine::Scene& scene) {
    AddServices(scene);
    // TODO(city): add the city's managers, the islands and the world map
    AddScreens(scene);
    scene.AddObject("CloudResolver").Add<GameSceneCloudSaveResolver>();
}

} // namespace App
