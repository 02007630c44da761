#include "app/scenes/SceneBuilders.h"

#include "app/island/IslandScene.h"
#include "app/scenes/Ads.h"
#include "app/scenes/Economy.h"
#include "app/scenes/Progression.h"
#include "app/scenes/Screens.h"
#include "app/scenes/Social.h"
#include "game/analytics/GameBootstrapper.h"
#include "game/city/islands/KVBIslandsManager.h"
#include "game/city/world_map/WorldMapLayout.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/online/KVBWebService.h"
#include "game/shell/cloud/GameSceneCloudSaveResolver.h"
#include "game/shell/lifecycle/KVBAutoSaver.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"
#include "game/shell/startup/ServiceRegisterers.h"
#include "game/shop/KVBSaleManager.h"
#include "game/shop/deals/StarterDealsManager.h"
#include "game/shop/store/KVBStoreManager.h"

namespace App {
namespace {

void AddServices(Engine::Scene& scene) {
    scene.AddObject("Services").Add<KVB::KVBGameServiceLocatorRegisterer>();
    KVBWebService::AddTo(scene.AddObject("WebService"));
    // After the web service, which starts by restoring the friend code that the consent report carries.
    scene.AddObject("Bootstrapper").Add<KVB::GameBootstrapper>();
    scene.AddObject("SessionRestarter").Add<KVBSessionRestarter>();
    scene.AddObject("AutoSaver").Add<KVBAutoSaver>();
    scene.AddObject("Sales").Add<KVBSaleManager>();
    // Before the screens, whose shop fills its shelves from the store.
    scene.AddObject("Store").Add<KVBStoreManager>();
    Engine::Object& deals = scene.AddObject("StarterDeals");
    deals.Add<StarterDealsManager>();
    deals.Add<TALMOEngine::Serializing>("StarterDealsManager");
}

} // namespace

void BuildGameScene(Engine::Scene& scene) {
    AddServices(scene);
    AddSocial(scene);
    AddEconomy(scene);
    AddAds(scene);
    AddWorldManagers(scene);
    scene.AddObject("Islands").Add<KVBIslandsManager>();
    AddWorldMap(scene.AddObject("Archipelago"));
    AddQuests(scene);
    AddScreens(scene);
    AddNewsletterInvitation(scene);
    // After the screens, the tutorial and the map, since it may open popups as soon as it has read its record.
    Engine::Object& festivals = scene.AddObject("Festivals");
    festivals.Add<KVBFestivalSystem::FestivalSystemManager>();
    festivals.Add<TALMOEngine::Serializing>("FestivalSystemManager");
    scene.AddObject("CloudResolver").Add<GameSceneCloudSaveResolver>();
}

} // namespace App
