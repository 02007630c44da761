/*
 * Gives an object a tweener with tracks that lead from a start value to an end value. Each motion
 * has a tweener of its own, and the opening one puts its scale on the tweener that its fade has
 * made, so that both are played as one.
 */
#include "game/interface/kit/Motions.h"

#include "framework/tweening/Curves.h"
#include "framework/tweening/InterfaceTracks.h"
#include "framework/tweening/ObjectTracks.h"

namespace Kit::Motions {
namespace {

using namespace Tweening;
using Engine::Object;

constexpr TweenerSettings Endless{.playOnStart = true, .loop = true};

Tweener& Scale(Tweener& tweener, float from, float to, TrackTiming timing) {
    tweener.AddTrack<TransformScaleTweenerTrack>(tweener.Owner(), Vector3(from, from, 1), Vector3(to, to, 1),
                                                 std::move(timing));
    return tweener;
}

} // namespace

Tweener& PopIn(Object& object) {
    // The fade takes 0.125 seconds, half the time of the scale, so the object is opaque while it
    // still springs.
    return Scale(FadeIn(object, OpenSeconds / 2), 0.6f, 1, {.duration = OpenSeconds, .curve = Curves::Spring()});
}

Tweener& FadeIn(Object& object, float seconds) {
    auto& tweener = object.Add<Tweener>();
    tweener.AddTrack<CanvasGroupAlphaTweenerTrack>(object.GetOrAdd<Engine::UI::CanvasGroup>(), 0.0f, 1.0f,
                                                   TrackTiming{.duration = seconds, .curve = Curves::EaseOut()});
    return tweener;
}

Tweener& SlideIn(Object& object, Vector2 offset) {
    Engine::UI::RectTransform& rect = Engine::UI::RectOf(object);
    auto& tweener = object.Add<Tweener>();
    // The resting place is read now, so pin the object in an earlier step. Resting at (0, 40) with
    // an offset of (0, -100), it starts from (0, -60).
    tweener.AddTrack<AnchoredPositionTweenerTrack>(rect, rect.AnchoredPosition() + offset, rect.AnchoredPosition(),
                                                   TrackTiming{.duration = OpenSeconds, .curve = Curves::EaseOut()});
    return tweener;
}

Tweener& Bump(Object& object) {
    // 1.2 is the peak and not the end, since the curve leads back to 1.
    return Scale(object.Add<Tweener>(), 1, 1.2f, {.duration = 0.2f, .curve = Curves::ThereAndBack()});
}

Tweener& Pulse(Object& object) {
    return Scale(object.Add<Tweener>(Endless), 1, 1.1f, {.duration = 1, .curve = Curves::ThereAndBack()});
}

Tweener& Spin(Object& object, float secondsPerTurn) {
    auto& tweener = object.Add<Tweener>(Endless);
    // A full turn ends at the angle where it began, and the speed is even, so the loop shows no
    // seam.
    tweener.AddTrack<TransformRotationZTweenerTrack>(
        object, 0.0f, -360.0f, TrackTiming{.duration = secondsPerTurn, .curve = Engine::AnimationCurve::Linear()});
    return tweener;
}

} // namespace Kit::Motions
