#include "game/shell/cloud/GameSceneCloudSaveResolver.h"

#include "engine/scene/Scenes.h"
#include "framework/localization/Localization.h"
#include "framework/routines/MainThreadDispatcher.h"
#include "framework/scheduling/Scheduler.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/settings/SettingsPopupRequests.h"
#include "game/shell/cloud/StorageController.h"

void GameSceneCloudSaveResolver::AskPlayerPickCloud() {
    if (!StorageController::CloudStorage().HasCloudSaveGame())
        return OnConflictResultPickCloud();
    // TODO(interface): push the spinner request 435894502
    KVB::MainThreadDispatcher::StartRoutineOnMainThread(ReloadWithCloudSave());
}

void GameSceneCloudSaveResolver::OnStart() {
    SceneCloudSaveResolver::OnStart();
    // TODO(interface): pop the spinner request 435894502
}

void GameSceneCloudSaveResolver::OnConflictAskPlayer() {
    TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame(Bind(this, [this] {
        // TODO(city): KVBGameState's level in place of 0
        PopupManager::Instance()->RequestPopup(
            CloudSaveConflictPopupRequest(Bind(this, &GameSceneCloudSaveResolver::AskPlayerPickLocal),
                                          Bind(this, &GameSceneCloudSaveResolver::AskPlayerPickCloud), 0,
                                          StorageController::CloudStorage().LastCloudGameState()->PlayerLevel));
    }));
}

void GameSceneCloudSaveResolver::OnConflictResultInvalidGameVersion() {
    TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame(Bind(this, [] {
        PopupManager::Instance()->RequestPopup(
            GenericPopupRequest::GetInfoPopup(Localization::Key("conflict_gameversion_title"),
                                              Localization::Key("conflict_gameversion_body"), {}, false, false));
    }));
}

Routine GameSceneCloudSaveResolver::ReloadWithCloudSave() {
    // The old city goes first. While it lives it writes to the save tree, and would mix itself into the cloud's.
    co_yield Engine::Scenes::Unload("Game");
    TakeCloudSave();
    Engine::Scenes::Load("Game");
}
