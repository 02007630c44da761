#pragma once

#include "engine/scene/Component.h"
#include "game/shell/loading/SceneRequest.h"

namespace KVB {

/// Switches scenes behind a loader scene. That scene holds a subclass of this, which shows the progress.
class Loader : public Engine::Component {
public:
    /// Refused, with an error in the log, while another switch runs.
    static void LoadScene(std::shared_ptr<SceneRequest> request);
    /// From the request until the loader scene has faded out.
    static bool IsLoading();

protected:
    virtual void OnStartLoading() {}
    virtual void SetProgress(float /*normalisedProgress*/) {}
    /// The old scene stays until this has ended.
    virtual Routine DoIntroAnimation() { co_return; }
    virtual Routine DoOutroAnimation() { co_return; }
    /// From the start of the outro, for a scene that takes taps while it shows through.
    virtual void LetTapsThrough() {}

private:
    void OnStart() final;
    Routine Switch(std::shared_ptr<SceneRequest> request);
};

} // namespace KVB
