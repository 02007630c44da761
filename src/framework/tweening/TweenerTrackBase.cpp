#include "framework/tweening/TweenerTrackBase.h"

#include "base/Math.h"

namespace Tweening {

void TweenerTrackBase::ResetTrack() {
    _initialized = false;
    ResetComponentValue();
}

void TweenerTrackBase::InitializeTrack() {
    if (_initialized)
        return;
    InitializeComponentValue();
    _initialized = true;
}

void TweenerTrackBase::Apply(float time) {
    if (Delay() > time)
        return;
    InitializeTrack();
    UpdateComponentValue(Curve().Evaluate(NormalizedTime(time)));
}

bool TweenerTrackBase::IsComplete(float value) {
    return Math::Approximately(value, 1);
}

float TweenerTrackBase::NormalizedTime(float time) const {
    // At the end time the quotient can miss 1 by enough to keep a switch from flipping, or to wrap a looping curve.
    if (Duration() == 0 || time == EndTime())
        return 1;
    const float progress = (time - Delay()) / Duration();
    switch (Curve().PostWrapMode()) {
    case Engine::AnimationCurve::WrapMode::Loop: return progress;
    case Engine::AnimationCurve::WrapMode::PingPong: return Math::PingPong(progress, 1);
    default: return Math::Clamp01(progress);
    }
}

} // namespace Tweening
