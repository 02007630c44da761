/*
 * Plays one tweener forwards to open and in reverse to close, and holds the callbacks until the
 * tweener reports that it has finished.
 */
#include "game/interface/overlays/AnimatedOverlay.h"

#include "framework/tweening/Tweener.h"
#include "game/interface/overlays/OverlayManager.h"

AnimatedOverlay::AnimatedOverlay(Tweening::Tweener& tweener) : _tweener(tweener) {
    tweener.FinishedPlaying += Bind(this, &AnimatedOverlay::OnFinishedPlaying);
}

void AnimatedOverlay::Animate(bool closes, Action onFinished) {
    if (OverlayManager* manager = OverlayManager::InstanceIfAvailable(); manager && !closes)
        manager->BringToFront(Owner());
    _onFinished.push_back(std::move(onFinished));
    _tweener->StopAndReset(closes);
    if (closes)
        _tweener->PlayReverse();
    else
        _tweener->Play();
}

void AnimatedOverlay::OnFinishedPlaying() {
    // The list is emptied before the first call, so a callback that starts another animation
    // queues for that one's end.
    for (const Action& callback : std::exchange(_onFinished, {}))
        callback();
}
