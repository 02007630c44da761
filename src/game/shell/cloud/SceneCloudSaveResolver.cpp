/*
 * Routes each solution to its handler, whether it comes by event or was still pending when the
 * scene started. A handler that settles the matter must call OnConflictResolved, or CloudStorage
 * keeps refusing to push.
 */
#include "game/shell/cloud/SceneCloudSaveResolver.h"

#include "base/Enum.h"
#include "game/shell/cloud/StorageController.h"

void SceneCloudSaveResolver::OnConflictResolutionComplete(ConflictResolver::ConflictSolution solution) {
    using enum ConflictResolver::ConflictSolution;
    Log::Info("[SceneCloudSaveResolver] OnConflictResolutionComplete: {}", Enum::NameOf(solution));
    switch (solution) {
    case AskPlayer: return OnConflictAskPlayer();
    case PickLocal: return OnConflictResultPickLocal();
    case PickCloud: return OnConflictResultPickCloud();
    case InvalidGameVersion: return OnConflictResultInvalidGameVersion();
    // None is reported as resolved too, because StorageController waits for that event to note
    // that the first pull is done.
    default: return StorageController::CloudStorage().OnConflictResolved();
    }
}

void SceneCloudSaveResolver::OnStart() {
    CloudStorage& cloud = StorageController::CloudStorage();
    cloud.ConflictResolutionComplete += Bind(this, &SceneCloudSaveResolver::OnConflictResolutionComplete);
    OnConflictResolutionComplete(cloud.LastResolutionResult());
}

void SceneCloudSaveResolver::OnConflictResultPickLocal() {
    // This must come first: SaveAll pushes, and a push is refused while a solution is pending.
    StorageController::CloudStorage().OnConflictResolved();
    StorageController::SaveAll();
}

void SceneCloudSaveResolver::TakeCloudSave() {
    StorageController::CloudStorage().OnConflictResolved();
    StorageController::CloudStorage().LoadLastCloudSaveGame();
    StorageController::SaveAll();
}
