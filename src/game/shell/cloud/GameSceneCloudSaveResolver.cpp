#include "game/shell/cloud/GameSceneCloudSaveResolver.h"

#include "engine/scene/Scenes.h"
#include "framework/routines/MainThreadDispatcher.h"
#include "framework/scheduling/Scheduler.h"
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
    // TODO(hud): on the scheduler's next pass, request the CloudSaveConflictPopupRequest with both choices and both
    // levels
}

void GameSceneCloudSaveResolver::OnConflictResultInvalidGameVersion() {
    // TODO(interface): on the scheduler's next pass, request the generic popup "conflict_gameversion_title"
}

Routine GameSceneCloudSaveResolver::ReloadWithCloudSave() {
    // The old city goes first. While it lives it writes to the save tree, and would mix itself into the cloud's.
    co_yield Engine::Scenes::Unload("Game");
    TakeCloudSave();
    Engine::Scenes::Load("Game");
}
