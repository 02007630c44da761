/*
 * Evaluation first wraps the time into the span of the keys, then finds the two neighbouring keys
 * and blends between them. It relies on the order the constructor gives the keys, which nothing
 * changes afterwards.
 */
#include "engine/AnimationCurve.h"

#include "base/Math.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys, WrapMode before, WrapMode after)
    : _keys(std::move(keys)), _before(before), _after(after) {
    // Stable, so keys at the same time keep their given order and form a step: at that very time
    // the last of them counts.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes stay 0, so the curve levels out at both keys.
    return AnimationCurve({Key{startTime, startValue}, Key{endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    time = Wrap(time);
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin() || next == _keys.end())
        return next == _keys.begin() ? _keys.front().value : _keys.back().value;

    // The cubic that meets both keys with their slopes.
    const Key& from = *std::prev(next);
    // Never zero: next lies strictly after the time, and from does not.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Zero at both keys, so it changes the slopes there but not the values. With both slopes 1
    // over a span of 1, t = 0.25 adds 0.1875 * 0.5 = 0.09375.
    const float bend = t * (1 - t) * span * ((1 - t) * from.outTangent - t * next->inTangent);
    return Math::SmoothStep(from.value, next->value, t) + bend;
}

void AnimationCurve::SetWrapModes(WrapMode before, WrapMode after) {
    _before = before;
    _after = after;
}

// Needs at least one key. Clamp leaves the time outside the span, and Evaluate then takes the
// value of the nearest end.
float AnimationCurve::Wrap(float time) const {
    const float start = _keys.front().time;
    const float length = _keys.back().time - start;
    const WrapMode mode = time < start ? _before : time > start + length ? _after : WrapMode::Clamp;
    if (mode == WrapMode::Clamp || length == 0)
        return time;
    return start + (mode == WrapMode::Loop ? Math::Repeat : Math::PingPong)(time - start, length);
}

} // namespace Engine
