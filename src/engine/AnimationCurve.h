#pragma once

#include <vector>

namespace Engine {

/// A smooth function of time through a few keys.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes on arriving and on leaving.
        float inTangent = 0;
        float outTangent = 0;
    };

    /// What lies beyond the first or the last key.
    enum class WrapMode { Clamp, Loop, PingPong };

    AnimationCurve() = default;
    AnimationCurve(std::vector<Key> keys, WrapMode before = WrapMode::Clamp, WrapMode after = WrapMode::Clamp);

    static AnimationCurve Constant(float value) { return AnimationCurve({Key{0, value}}); }
    static AnimationCurve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static AnimationCurve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return _keys; }
    WrapMode PostWrapMode() const { return _after; }
    void SetWrapModes(WrapMode before, WrapMode after);

private:
    float Wrap(float time) const;

    std::vector<Key> _keys;
    WrapMode _before = WrapMode::Clamp;
    WrapMode _after = WrapMode::Clamp;
};

} // namespace Engine
