/*
 * One call to Advance per frame sets the values that the other functions read. Scaled and real
 * time are summed separately and drift apart through the scale and the cap.
 */
#include "engine/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

constexpr double LongestFrame = 1.0 / 3;

struct {
    double delta = 0;
    double unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frameCount = 0;
    float scale = 1;
} frameClock;

} // namespace

float DeltaTime() {
    return static_cast<float>(frameClock.delta);
}

float UnscaledDeltaTime() {
    return static_cast<float>(frameClock.unscaledDelta);
}

double Now() {
    return frameClock.now;
}

double UnscaledNow() {
    return frameClock.unscaledNow;
}

std::int64_t FrameCount() {
    return frameClock.frameCount;
}

float Scale() {
    return frameClock.scale;
}

void SetScale(float scale) {
    // Zero freezes scaled time; a negative scale counts as zero, so Now does not run backwards.
    frameClock.scale = std::max(scale, 0.0f);
}

void Advance(double elapsed) {
    frameClock.unscaledDelta = std::max(elapsed, 0.0);
    // The cap applies before the scale: a stall of 2 seconds at scale 2 gives a delta of 2/3,
    // while the unscaled delta stays 2.
    frameClock.delta = std::min(frameClock.unscaledDelta, LongestFrame) * frameClock.scale;
    frameClock.now += frameClock.delta;
    frameClock.unscaledNow += frameClock.unscaledDelta;
    ++frameClock.frameCount;
}

} // namespace Engine::Time
