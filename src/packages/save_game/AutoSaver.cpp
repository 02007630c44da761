/*
 * Saves a controller's file periodically, from a routine on an engine object that survives scene
 * switches. A pause stops the routine and saves at once, and resuming starts a full interval
 * again. The behaviour keeps a bare pointer to the controller, so the release sets it to null,
 * which turns off every later save.
 */
#include "packages/save_game/AutoSaver.h"

#include "engine/routines/Waits.h"
#include "engine/scene/Object.h"
#include "packages/save_game/SaveFile.h"

namespace SaveGame {

void AutoSaverBehaviour::Initialize(IStorageController* controller, float interval) {
    _controller = controller;
    _interval = interval;
    Restart();
}

void AutoSaverBehaviour::OnPause(bool paused) {
    paused ? StopAndSave() : Restart();
}

void AutoSaverBehaviour::Restart() {
    // Stopping first keeps two routines from running side by side, and leaves none running when
    // the controller is null.
    _routine.Stop();
    if (_controller)
        _routine = StartRoutine(SavePeriodically());
}

void AutoSaverBehaviour::StopAndSave() {
    _routine.Stop();
    if (_controller)
        _controller->Serialize().Save();
}

Routine AutoSaverBehaviour::SavePeriodically() {
    while (true) {
        // The wait comes before the save, so with an interval of 30 the first save is due 30
        // seconds after the start.
        co_yield RealSeconds(_interval);
        _controller->Serialize().Save();
    }
}

AutoSaver::AutoSaver(IStorageController& controller, std::string name, float interval) {
    Engine::Object& object = Engine::Object::Create(std::move(name));
    object.KeepAcrossScenes();
    _behaviour = object.Add<AutoSaverBehaviour>();
    _behaviour->Initialize(&controller, interval);
}

void AutoSaver::Release() {
    // Emptying the handle makes a second call do nothing, such as the destructor's after an
    // explicit release.
    if (AutoSaverBehaviour* behaviour = std::exchange(_behaviour, nullptr).Get()) {
        // The object lasts until the end of the frame; the controller may not.
        behaviour->Initialize(nullptr, 0);
        behaviour->Owner().Destroy();
    }
}

} // namespace SaveGame
