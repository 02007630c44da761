/*
 * Adds the provider pool, the managers for interstitials and videos, and the manager of the
 * effects, each on an object of its own. The pool must come first. Quest videos, effect videos and
 * the effects have saved records; interstitials and festival videos get none here.
 */
#include "app/scenes/Ads.h"

#include "framework/storage/Serializing.h"
#include "game/ads/AdProviderPool.h"
#include "game/ads/InterstitialAdsManager.h"
#include "game/ads/VideoAds3Manager.h"
#include "game/ads/VideoAdsManagers.h"
#include "game/ads/effects/KVBAdEffectManager.h"
#include "game/interface/buildings/speedup/BuildDemolishPopupView.h"
#include "game/interface/placement/BuildConfirmPopupView.h"
#include "game/interface/placement/RoadSelectionPopupView.h"
#include "game/progression/rewards/popups/LevelUpPopupView.h"

namespace App {

void AddAds(Engine::Scene& scene) {
    using TALMOEngine::Serializing;
    // Before the managers, whose waterfalls ask it which providers there are.
    scene.AddObject("AdProviders").Add<KVB::AdProviderPool>();
    // The triggers name popup views by their C++ type and not by text, so renaming a view is
    // caught by the compiler.
    scene.AddObject("InterstitialAds")
        .Add<KVB::InterstitialAdsManager>(
            KVB::InterstitialAdsManager::Triggers{typeid(LevelUpPopupView), typeid(RoadSelectionPopupView),
                                                  typeid(BuildConfirmPopupView), typeid(BuildDemolishPopupView)});

    Engine::Object& questVideos = scene.AddObject("QuestVideos");
    questVideos.Add<KVB::VideoAds1Manager>();
    // The record's name differs from the object's. Renaming the object leaves the record alone,
    // but changing this text would leave older records unread.
    questVideos.Add<Serializing>("VideoAds1Manager");
    Engine::Object& effectVideos = scene.AddObject("EffectVideos");
    effectVideos.Add<KVB::VideoAds2Manager>();
    effectVideos.Add<Serializing>("VideoAds2Manager");
    scene.AddObject("FestivalVideos").Add<KVB::VideoAds3Manager>();

    Engine::Object& effects = scene.AddObject("AdEffects");
    effects.Add<KVBAdEffectManager>();
    effects.Add<Serializing>("AdEffectManager");
}

} // namespace App
