/*
 * Settles a conflict while the city's scene is running. Popups put the matter to the player, and
 * the answer either keeps the local city or starts a routine that unloads the scene, exchanges the
 * save and loads the scene again. A spinner request spans that reload: this resolver makes it, and
 * the new scene's resolver withdraws it in OnStart.
 */
#include "game/shell/cloud/GameSceneCloudSaveResolver.h"

#include "engine/scene/Scenes.h"
#include "framework/localization/Localization.h"
#include "framework/routines/MainThreadDispatcher.h"
#include "framework/scheduling/Scheduler.h"
#include "game/city/islands/KVBIslandsManager.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/settings/SettingsPopupRequests.h"
#include "game/interface/widgets/SpinnerManager.h"
#include "game/shell/cloud/StorageController.h"

#include <ranges>

namespace {

/// A number, because it is the next scene's resolver that takes the request back.
constexpr int SpinnerRequester = 435894502;

} // namespace

void GameSceneCloudSaveResolver::AskPlayerPickCloud() {
    // Without a city in the cloud there is nothing to reload. TakeCloudSave then just clears the
    // conflict and saves the local city.
    if (!StorageController::CloudStorage().HasCloudSaveGame())
        return TakeCloudSave();
    SpinnerManager::Instance().PushSpinnerRequest(SpinnerRequester);
    // The dispatcher runs this static routine, since a routine of this component would belong to
    // the very scene that is being unloaded.
    KVB::MainThreadDispatcher::StartRoutineOnMainThread(ReloadWithCloudSave());
}

void GameSceneCloudSaveResolver::OnStart() {
    SceneCloudSaveResolver::OnStart();
    SpinnerManager::Instance().PopSpinnerRequest(SpinnerRequester);
}

void GameSceneCloudSaveResolver::OnConflictAskPlayer() {
    // A conflict left pending by an earlier scene arrives here from within OnStart, so the popup
    // waits a frame. The cloud state is read unchecked because AskPlayer is set only after Decide
    // has stored that state.
    TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame(Bind(this, [this] {
        PopupManager::Instance()->RequestPopup(
            CloudSaveConflictPopupRequest(Bind(this, &GameSceneCloudSaveResolver::AskPlayerPickLocal),
                                          Bind(this, &GameSceneCloudSaveResolver::AskPlayerPickCloud),
                                          KVBGameState::IsAvailable() ? KVBGameState::Instance()->Level() : 0,
                                          StorageController::CloudStorage().LastCloudGameState()->PlayerLevel));
    }));
}

// OnConflictResolved is not called, so the solution stays pending and CanPush goes on refusing,
// which keeps the newer save from being overwritten.
void GameSceneCloudSaveResolver::OnConflictResultInvalidGameVersion() {
    TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame(Bind(this, [] {
        PopupManager::Instance()->RequestPopup(
            GenericPopupRequest::GetInfoPopup(Localization::Key("conflict_gameversion_title"),
                                              Localization::Key("conflict_gameversion_body"), {}, false, false));
    }));
}

Routine GameSceneCloudSaveResolver::ReloadWithCloudSave() {
    // The old city goes first. While it lives it writes to the save tree, and would mix itself into the cloud's.
    KVBIslandsManager::Instance()->UnloadCurrentIsland();
    co_yield Engine::Scenes::Unload("Game");
    TakeCloudSave();
    Engine::Scenes::Load("Game");
}
