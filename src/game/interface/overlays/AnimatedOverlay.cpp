#include "game/interface/overlays/AnimatedOverlay.h"

#include "framework/tweening/Tweener.h"

AnimatedOverlay::AnimatedOverlay(Tweening::Tweener& tweener) : _tweener(tweener) {
    tweener.FinishedPlaying += Bind(this, &AnimatedOverlay::OnFinishedPlaying);
}

void AnimatedOverlay::Animate(bool closes, Action onFinished) {
    _onFinished.push_back(std::move(onFinished));
    _tweener->StopAndReset(closes);
    if (closes)
        _tweener->PlayReverse();
    else
        _tweener->Play();
}

void AnimatedOverlay::OnFinishedPlaying() {
    for (const Action& callback : std::exchange(_onFinished, {}))
        callback();
}
