#pragma once

#include "app/Start.h"
#include "engine/scene/Scenes.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/progression/tutorial/KVBTutorialManager.h"
#include "game/shell/loading/Loader.h"
#include "platform/Services.h"
#include "platform/services/ConsentDialog.h"
#include "support/HeadlessEngine.h"
#include "support/Sight.h"

/// Steps through the real game that many tests begin with. Each throws if the game does not follow.
namespace Support::Playing {

inline void AwaitScene(HeadlessEngine& engine, std::string_view name) {
    if (!engine.WaitUntil([&] { return Engine::Scenes::Find(name) && !KVB::Loader::IsLoading(); }))
        throw Error(fmt::format("The scene '{}' did not come.", name));
    // The loader scene goes in the next frame.
    engine.Step();
}

/// Waits for a "text" or an object's name to be within reach, and taps it.
inline void Tap(HeadlessEngine& engine, std::string_view what) {
    const std::optional<Vector2> pixel = Sight::AwaitWithinReach(engine, what);
    if (!pixel)
        throw Error(fmt::format("{} could not be tapped.", what));
    engine.Tap(*pixel);
}

inline void StartToWelcome(HeadlessEngine& engine) {
    App::Start();
    // A first start asks for the player's consent on the way.
    if (!Platform::Get<Platform::ConsentDialog>().HasConsent())
        Tap(engine, "Accept");
    AwaitScene(engine, "Welcome");
}

enum class Tutorial { Skip, Keep };

/// Straight to the island, past the world map on which the game opens.
inline void Play(HeadlessEngine& engine, Tutorial tutorial = Tutorial::Skip) {
    WorldMapController::SetOpenIslandOnLoad(true);
    Tap(engine, "Play");
    AwaitScene(engine, "Game");
    if (tutorial == Tutorial::Keep || KVBTutorialManager::Instance()->IsFinished())
        return;
    KVBTutorialManager::Instance()->Owner().Require<TALMOEngine::Serializing>().Import(Save::NewDictionary(
        {{"tutorialState", static_cast<int>(KVBEnums::KVBTutorialState::Finished)}, {"cranePopupShown", true}}));
    // Until its routine has noticed, and all that waits for its end has begun.
    engine.Wait(1.1);
}

inline void StartToCity(HeadlessEngine& engine) {
    StartToWelcome(engine);
    Play(engine);
}

} // namespace Support::Playing
