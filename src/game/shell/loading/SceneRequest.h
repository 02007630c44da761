#pragma once

#include "engine/routines/Routine.h"

#include <string>

namespace KVB {

/// Asks the `Loader` for a scene, and names the work to do while the old scene is gone and the new one not yet there.
class SceneRequest {
public:
    virtual ~SceneRequest() = default;

    virtual std::string SceneName() const = 0;
    /// The scene that shows meanwhile.
    virtual std::string LoaderSceneName() const { return "Loading"; }
    /// The switch waits for `Complete`, not for the routine's end.
    virtual Routine LoadDuringSceneSwitch() = 0;
    /// The work's share of the progress bar.
    virtual float LoadingWeight() const = 0;
    /// Whether the new scene takes taps while the loading screen fades off it; a screen that ignores taps until the
    /// switch is over would lose them there, where the loading screen keeps them.
    virtual bool TakesTapsWhileRevealed() const { return false; }

    float Progress() const { return _progress; }
    bool HasCompleted() const { return _hasCompleted; }

protected:
    void SetProgress(float progress) { _progress = progress; }
    void Complete() {
        _progress = 1;
        _hasCompleted = true;
    }

private:
    float _progress = 0;
    bool _hasCompleted = false;
};

} // namespace KVB
