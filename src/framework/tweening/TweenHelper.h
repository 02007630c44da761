#pragma once

#include "base/Decimal.h"
#include "base/Event.h"
#include "engine/AnimationCurve.h"
#include "engine/scene/Component.h"

/// Counts a number on screen from a start to a goal, in decimals, so that large amounts of money stay exact.
class TweenHelper : public Engine::Component {
public:
    using FinishedTweeningEventHandler = Event<>::Handler;

    /// `tweenTime` is the duration of the tweens that are not given one.
    explicit TweenHelper(float tweenTime = 1, Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut())
        : _curve(std::move(curve)), _tweenTime(tweenTime), _finishTime(tweenTime), _currentTime(tweenTime) {}

    /// With a time of 0 the goal is shown, and the event raised, within the call.
    void TweenTo(Decimal startValue, Decimal goalValue, float time);
    void TweenTo(Decimal startValue, Decimal goalValue) { TweenTo(startValue, goalValue, _tweenTime); }
    // These go on from the value of the moment. Only a `float` is taken for a time, never a whole amount.
    void TweenTo(Decimal goalValue, std::same_as<float> auto time) { TweenTo(CurrentValue(), goalValue, time); }
    void TweenTo(Decimal goalValue) { TweenTo(CurrentValue(), goalValue); }

    Decimal CurrentValue() const;
    /// Seconds since the tween began.
    float CurrentTime() const { return _currentTime; }
    void SetCurrentTime(float time) { _currentTime = time; }
    bool Running() const { return _currentTime < _finishTime; }

    Event<> FinishedTweeningEvent;

protected:
    /// Shows a value.
    virtual void UpdateValue(Decimal value) = 0;

    void OnUpdate() override;

private:
    Engine::AnimationCurve _curve;
    float _tweenTime;
    Decimal _startValue;
    Decimal _goalValue;
    float _finishTime;
    float _currentTime;
};
