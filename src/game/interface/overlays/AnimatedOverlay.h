#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tweening {
class Tweener;
}

/// Base of the overlays that open and close with one animation, played forwards and in reverse.
class AnimatedOverlay : public Engine::Component {
public:
    /// When one animation interrupts another, both callbacks run at its end, the older first.
    void ShowOpenAnimation(Action onFinished = {}) { Animate(false, std::move(onFinished)); }
    void ShowCloseAnimation(Action onFinished = {}) { Animate(true, std::move(onFinished)); }

protected:
    explicit AnimatedOverlay(Tweening::Tweener& tweener);

private:
    void Animate(bool closes, Action onFinished);
    void OnFinishedPlaying();

    Handle<Tweening::Tweener> _tweener;
    std::vector<Action> _onFinished;
};
