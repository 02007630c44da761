#pragma once

#include "engine/AnimationCurve.h"

/// The shapes of motion that the game's animations share. Each runs from time 0 to time 1.
namespace Tweening::Curves {

/// Gathers speed from rest.
inline Engine::AnimationCurve EaseIn() {
    return {{{0, 0, 0, 0}, {1, 1, 2, 2}}};
}

/// Starts at speed and comes to rest.
inline Engine::AnimationCurve EaseOut() {
    return {{{0, 0, 2, 2}, {1, 1, 0, 0}}};
}

/// Shoots a tenth past the end and settles back.
inline Engine::AnimationCurve Spring() {
    return {{{0, 0, 4, 4}, {0.6f, 1.1f, 0, 0}, {1, 1, 0, 0}}};
}

/// To the end value and back to the start, for pulses and bobbing.
inline Engine::AnimationCurve ThereAndBack() {
    return {{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};
}

} // namespace Tweening::Curves
