/*
 * Moves a count along its curve each frame, shows the value, and raises the finish event in the
 * frame that reaches the finish time.
 */
#include "framework/tweening/TweenHelper.h"

#include "engine/Time.h"

#include <cmath>

void TweenHelper::TweenTo(Decimal startValue, Decimal goalValue, float time) {
    _startValue = startValue;
    _goalValue = goalValue;
    _finishTime = time;
    if (time != 0) {
        _currentTime = 0;
        return;
    }
    UpdateValue(goalValue);
    FinishedTweeningEvent();
}

Decimal TweenHelper::CurrentValue() const {
    // Keeps a zero finish time out of the division below.
    if (_finishTime == 0)
        return _goalValue;
    const float progress = _curve.Evaluate(_currentTime / _finishTime);
    if (std::isnan(progress)) {
        Log::Error("TweenHelper CurveResult is NaN after evaluating {} / {}", _currentTime, _finishTime);
        return _goalValue;
    }
    return _startValue + Decimal(progress) * (_goalValue - _startValue);
}

void TweenHelper::OnUpdate() {
    if (!Running())
        return;
    _currentTime += Engine::Time::DeltaTime();
    UpdateValue(CurrentValue());
    // The check at the top passed, so this holds only in the frame that ends the tween.
    if (!Running())
        FinishedTweeningEvent();
}
