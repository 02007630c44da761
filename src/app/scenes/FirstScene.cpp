/*
 * Builds the scene that the game starts with: one object that is given the templates of the
 * lasting managers, and one that carries KVBFirst. The managers are described as templates rather
 * than added to the scene here, so that KVBPersistentManagers has the making of them. They are
 * meant to outlast this scene, which is why they must not depend on storage that a new game
 * replaces.
 */
#include "app/scenes/SceneBuilders.h"

#include "framework/scheduling/Scheduler.h"
#include "framework/time/TimerManager.h"
#include "game/online/ExceptionReporter.h"
#include "game/shell/KVBGameConstants.h"
#include "game/shell/assets/BalloonSpriteAssetCollection.h"
#include "game/shell/assets/CurrencyPackSpriteAssetCollection.h"
#include "game/shell/assets/IslandIconAssetCollection.h"
#include "game/shell/assets/MaterialAssetCollection.h"
#include "game/shell/assets/SurfaceSpriteAssetCollection.h"
#include "game/shell/assets/UISpriteAssetCollection.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/shell/lifecycle/FPSLimiter.h"
#include "game/shell/startup/KVBFirst.h"
#include "game/shell/startup/KVBPersistentManagers.h"

namespace App {

void BuildFirstScene(Engine::Scene& scene) {
    // Whatever reads the Game storage belongs in the city's scene instead, which a new game or a cloud save makes
    // afresh.
    const std::vector<Engine::Template> managers{
        Persistent<ExceptionReporter>("ExceptionReporter"),
        Persistent<KVBGameConstants>("Constants"),
        Persistent<FPSLimiter>("FrameRate"),
        Persistent<TALMOEngine::TimerManager>("Timers"),
        Persistent<TALMO::Scheduling::Scheduler>("Scheduler"),
        Persistent<UISpriteAssetCollection>("InterfaceSprites"),
        Persistent<BalloonSpriteAssetCollection>("BalloonSprites"),
        Persistent<CurrencyPackSpriteAssetCollection>("PackSprites"),
        Persistent<IslandIconAssetCollection>("IslandIcons"),
        Persistent<SurfaceSpriteAssetCollection>("SurfaceSprites"),
        Persistent<MaterialAssetCollection>("Materials"),
        Engine::Template("Audio",
                         [](Engine::Object& object) {
                             // Audio is put together by its own AddTo and not from a single
                             // component, so it has a template written out here.
                             KVBAudioManager::AddTo(object);
                             // Has to be added by hand, since this template does not go through
                             // Persistent. Without it the audio would end with the first scene.
                             object.Add<KeepAcrossScenesScript>();
                         }),
    };
    scene.AddObject("Managers").Add<KVBPersistentManagers>("First", managers);
    // Added after the managers' object, so that the managers come first in the scene.
    scene.AddObject("First").Add<KVBFirst>();
}

} // namespace App
