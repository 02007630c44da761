#pragma once

#include "engine/AnimationCurve.h"

namespace Tweening {

/// When a track runs, in seconds from the start of its tweener, and how it gets from its start value to its end value.
struct TrackTiming {
    float delay = 0;
    float duration = 0;
    /// May leave 0 to 1, to overshoot. One that wraps keeps the track moving for as long as the tweener plays.
    Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut();
};

/// One strand of a `Tweener`: it drives one value of one target.
class TweenerTrackBase {
public:
    explicit TweenerTrackBase(TrackTiming timing) : _timing(std::move(timing)) {}
    TweenerTrackBase(const TweenerTrackBase&) = delete;
    TweenerTrackBase& operator=(const TweenerTrackBase&) = delete;
    virtual ~TweenerTrackBase() = default;

    float Delay() const { return _timing.delay; }
    float Duration() const { return _timing.duration; }
    float EndTime() const { return Delay() + Duration(); }
    const Engine::AnimationCurve& Curve() const { return _timing.curve; }

    void ResetTrack();
    /// Once after each reset.
    void InitializeTrack();
    /// Shows the value for a time of the tweener. Before the delay the target is left alone.
    void Apply(float time);

protected:
    /// `evaluatedTime` is the curve's value: 0 stands for the start value and 1 for the end value.
    virtual void UpdateComponentValue(float evaluatedTime) = 0;
    virtual void InitializeComponentValue() = 0;
    virtual void ResetComponentValue() = 0;

    /// Whether a value is 1, give or take rounding.
    static bool IsComplete(float value);

private:
    float NormalizedTime(float time) const;

    TrackTiming _timing;
    bool _initialized = false;
};

} // namespace Tweening
