/*
 * Ties saving to the life of the application: a timer, a pause and a quit all end in
 * `StorageController::SaveAll`. A resume opens a new storage session and tells the game before it
 * considers a restart.
 */
#include "game/shell/lifecycle/KVBAutoSaver.h"

#include "engine/routines/Waits.h"
#include "framework/storage/Storage.h"
#include "game/shell/cloud/StorageController.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"
#include "game/shell/lifecycle/StorageWarningNotice.h"

void KVBAutoSaver::PrepareLeavingGame() const {
    FireLeaveGame();
    StorageController::SaveAll();
}

void KVBAutoSaver::OnPause(bool paused) {
    if (paused) {
        KVBSessionRestarter::Instance()->ApplicationPause(true);
        PrepareLeavingGame();
    } else {
        TALMO::Storage::Storage::NewSession();
        FireReturnToGame();
        StartRoutine(RestartIfStale());
    }
}

void KVBAutoSaver::OnQuit() {
    PrepareLeavingGame();
    SingletonComponent::OnQuit();
}

Routine KVBAutoSaver::SavePeriodically() {
    // Once the screens have begun, for what loading the city has met.
    co_yield NextFrame;
    Log::Guard(StorageWarningNotice::TellOfNewTrouble);
    while (true) {
        // The wait comes first, so the first save falls 60 seconds into the loop.
        co_yield RealSeconds(SaveInterval);
        Log::Guard(StorageController::SaveAll);
        Log::Guard(StorageWarningNotice::TellOfNewTrouble);
    }
}

Routine KVBAutoSaver::RestartIfStale() const {
    co_yield NextFrame;
    // `ReturnToGame` has been raised by now, so a restart has to count as another leaving. The old
    // scene is still there to be saved: the switch unloads it only after the loader's intro.
    if (KVBSessionRestarter::Instance()->ApplicationPause(false))
        PrepareLeavingGame();
}
