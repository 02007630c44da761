/*
 * Plays tweens frame by frame and checks the values they leave on an object, its components and
 * its label. A tweener holds tracks, each with a delay, a duration and a curve; playing moves one
 * shared time along, from which the tracks work out their values. The fixture counts how often
 * playback finishes, which tells a natural end from a stop or a loop.
 */
#include "framework/tweening/Curves.h"
#include "framework/tweening/Extensions.h"
#include "framework/tweening/Tweener.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Tweening;

namespace {

TrackTiming Linear(float delay, float duration) {
    return {delay, duration, AnimationCurve::Linear()};
}

class TweenerTest : public Support::EngineTest {
protected:
    /// One that moves the object along x from 10 to 20 in a second.
    Tweener& Slide(TweenerSettings settings = {}) {
        Tweener& tweener = Empty(settings);
        tweener.AddTrack<TransformPositionXTweenerTrack>(object, 10, 20, Linear(0, 1));
        return tweener;
    }
    Tweener& Empty(TweenerSettings settings = {}) {
        auto& tweener = object.Add<Tweener>(settings);
        tweener.FinishedPlaying += [this](Tweener&) { ++finishes; };
        return tweener;
    }
    /// In frames of an eighth of a second, which floats hold exactly.
    void Pass(double seconds) {
        // Whole frames only: 0.25 gives two, and an amount between two multiples is rounded up.
        for (; seconds > 0; seconds -= 0.125)
            RunFrame(0.125);
    }
    float X() const { return object.Position().x; }

    Object& object = Object::Create("Tweened");
    int finishes = 0;
};

TEST_F(TweenerTest, PlaysBothWaysAndKeepsTheOtherAxes) {
    object.SetPosition({0, 5, 7});
    Tweener& tweener = Slide();
    tweener.Play();
    // Playing shows the start value at once, before a frame has run.
    EXPECT_EQ(X(), 10);
    Pass(0.25);
    EXPECT_EQ(object.Position(), Vector3(12.5f, 5, 7));
    Pass(2);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(finishes, 1);

    tweener.PlayReverse();
    Pass(0.25);
    EXPECT_EQ(X(), 17.5f);
    // The last frame runs past the start, where no track is touched.
    Pass(0.625);
    // After 0.875 seconds back, this frame would lead to 0.075 before the start; the object must
    // still land on 10.
    RunFrame(0.2);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenerTest, ChainsTracksOnOneValueWhateverOrderTheyWereAddedIn) {
    Tweener& tweener = Empty();
    // Takes the value it finds when its delay is over as its start, here the 20 that the track
    // before it leaves.
    tweener.AddTrack<TransformPositionXTweenerTrack>(object, DynamicFrom, 0, Linear(1, 1));
    tweener.AddTrack<TransformPositionXTweenerTrack>(object, 10, 20, Linear(0, 1));
    tweener.AddTrack<TransformPositionXTweenerTrack>(object, 50, 60, Linear(2, 1));
    // The latest end of a track, 2 + 1, and not the sum of the durations.
    EXPECT_EQ(tweener.AnimationTime(), 3);

    // Shows the start of the earliest track, not the 50 of the one added last.
    tweener.Reset();
    EXPECT_EQ(X(), 10);
    tweener.Play();
    Pass(1.5);
    EXPECT_EQ(X(), 10) << "halfway down from the 20 that it found";
    // With true it jumps to the end of the last track, and this does not count as finishing.
    tweener.StopAndReset(true);
    EXPECT_EQ(X(), 60);
    EXPECT_EQ(finishes, 0);
}

TEST_F(TweenerTest, ATrackWithoutDurationJumpsToItsEnd) {
    Tweener& tweener = Empty();
    tweener.AddTrack<TransformPositionXTweenerTrack>(object, 10, 20, Linear(0, 0));
    tweener.AddTrack<TransformPositionYTweenerTrack>(object, 1, 2, Linear(0.5f, 0));
    tweener.Play();
    // The track without delay is at its end already, while the other shows its start value until
    // half a second has passed.
    EXPECT_EQ(object.Position(), Vector3(20, 1));
    Pass(0.5);
    EXPECT_EQ(object.Position(), Vector3(20, 2));
}

TEST_F(TweenerTest, LoopsForeverAndWrapsAnOffset) {
    Tweener& tweener = Slide({.loop = true});
    // 7.5 seconds in a loop of one second leave 0.5, so the object starts halfway.
    tweener.PlayWithOffset(7.5f);
    EXPECT_EQ(X(), 15);
    Pass(0.5);
    // The exact end still shows the end value; only the next frame wraps, to 0.125 seconds and
    // 11.25.
    EXPECT_EQ(X(), 20);
    Pass(0.125);
    EXPECT_EQ(X(), 11.25f);
    EXPECT_EQ(finishes, 0);
}

TEST_F(TweenerTest, AWrappingCurveKeepsItsTrackMoving) {
    Tweener& tweener = Empty();
    const auto wrapping = [](AnimationCurve::WrapMode mode) {
        TrackTiming timing = Linear(0, 1);
        timing.curve.SetWrapModes(AnimationCurve::WrapMode::Clamp, mode);
        return timing;
    };
    tweener.AddTrack<TransformPositionXTweenerTrack>(object, 0, 8, wrapping(AnimationCurve::WrapMode::PingPong));
    tweener.AddTrack<TransformPositionYTweenerTrack>(object, 0, 8, wrapping(AnimationCurve::WrapMode::Loop));
    tweener.AddTrack<TransformPositionZTweenerTrack>(object, 0, 8, wrapping(AnimationCurve::WrapMode::Clamp));
    // Lasts two seconds, so the tweener is still playing at 1.25, when the other three tracks are
    // past their second.
    tweener.AddTrack<TransformScaleXTweenerTrack>(object, 0, 1, TrackTiming{0, 2, Curves::Spring()});
    tweener.PlayWithOffset(1.25f);
    // At 1.25 the ping-pong curve is on its way back at 0.75, which gives 6; the loop is at 0.25
    // and gives 2; the clamped one stays at 8.
    EXPECT_EQ(object.Position(), Vector3(6, 2, 8));
    EXPECT_GT(object.LocalScale().x, 1) << "overshoots";
}

TEST_F(TweenerTest, SwitchesAndSpritesChangeOnlyAtTheEnds) {
    Object& appears = Object::Create("Appears");
    auto& vanishes = Object::Create("Vanishes").Add<SpriteRenderer>();
    const Sprite before({.name = "before"});
    const Sprite after({.name = "after"});
    Tweener& tweener = Empty();
    // The end of this timing is not exactly its delay plus its duration in floats.
    const TrackTiming late = Linear(100, 0.1f);
    tweener.AddTrack<ObjectToggleTweenerTrack>(appears, false, true, late);
    tweener.AddTrack<ComponentToggleTweenerTrack>(vanishes, true, false, late);
    tweener.AddTrack<SpriteRendererSpriteTweenerTrack>(vanishes, before, after, late);
    const auto look = [&] { return std::tuple(appears.IsActive(), vanishes.IsEnabled(), vanishes.GetSprite().Name()); };

    tweener.PlayWithOffset(100);
    EXPECT_EQ(look(), std::tuple(false, true, "before"));
    RunFrame(0.05);
    // Between its ends each switch is off: the one that turns on waits for its end, the one that
    // turns off did so right after its start. The sprite waits for the end too.
    EXPECT_EQ(look(), std::tuple(false, false, "before"));
    tweener.StopAndReset(true);
    EXPECT_EQ(look(), std::tuple(true, false, "after"));
}

TEST_F(TweenerTest, FollowsAMovingTargetAndOutlivesIt) {
    Object& target = Object::Create("Target");
    Tweener& tweener = Empty();
    tweener.AddTrack<RectTransformPositionTweenerTrack>(object, Vector3(), target, Linear(0, 1));
    tweener.AddTrack<TransformScaleXTweenerTrack>(target, 1, 2, Linear(0, 1));
    tweener.Play();
    // Moved only after playback began, so the goal has to be read anew while playing: half of (8,
    // 16) is (4, 8).
    target.SetPosition({8, 16});
    Pass(0.5);
    EXPECT_EQ(object.Position(), Vector3(4, 8));
    // Both tracks use the target, one as goal and one as the thing it scales; losing it must not
    // keep the tweener from finishing.
    target.Destroy();
    Pass(0.5);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenerTest, StandsStillWhilePausedOrInactive) {
    Tweener& tweener = Slide({.playOnStart = true});
    Pass(0.25);
    object.SetActive(false);
    Pass(2);
    object.SetActive(true);
    tweener.TogglePause();
    Pass(2);
    tweener.TogglePause();
    Pass(0.25);
    // Of the 4.5 seconds only the two quarters count in which it was active and not paused.
    EXPECT_EQ(X(), 15);
}

TEST_F(TweenerTest, AFinishHandlerMayPlayItAgain) {
    Tweener& tweener = Slide();
    // Called from within the frame that ends the playback, so the tweener must be ready to start
    // again by then. One second forward and a quarter back gives 17.5.
    tweener.FinishedPlaying += [](Tweener& finished) { finished.PlayReverse(); };
    tweener.Play();
    Pass(1.25);
    EXPECT_EQ(X(), 17.5f);
}

TEST_F(TweenerTest, MisuseWarnsAndChangesNothing) {
    Tweener& tweener = Slide();
    // Each of these calls is refused with its own warning; the half second played stays as it was,
    // at 15 and forward.
    tweener.Stop();
    tweener.Play();
    Pass(0.5);
    tweener.PlayReverse();
    tweener.Reset();
    EXPECT_EQ(X(), 15);
    EXPECT_FALSE(tweener.IsPlaybackReversed());
    EXPECT_THAT(log.Take(), testing::ElementsAre("Tweener isn't playing.", "Tweener is already playing.",
                                                 "Can't reset while playing."));
}

TEST_F(TweenerTest, TracksOnOneLabelLeaveEachOthersValuesAlone) {
    const Color red{1, 0, 0, 1};
    auto& label = object.Add<UI::Label>("", UI::LabelStyle{.effects = {.outlineColor = red}});
    Tweener& tweener = Empty();
    tweener.AddTrack<OutlineAlphaTweenerTrack>(label, 1, 0, Linear(0, 1));
    tweener.AddTrack<ShadowColorTweenerTrack>(label, Color::Black, Color::White, Linear(0, 1));
    tweener.AddTrack<TextAlphaTweenerTrack>(label, 0, 1, Linear(0, 1));
    tweener.AddTrack<AnchoredPositionTweenerTrack>(label.Transform(), Vector2(), Vector2(8, 4), Linear(0, 1));
    tweener.AddTrack<AnchoredPositionZTweenerTrack>(label.Transform(), 0, 12, Linear(0, 1));
    // A quarter of the way for all five tracks. The two effects are parts of one style, so a track
    // that wrote back a style remembered from its start would undo the other's change.
    tweener.PlayWithOffset(0.25f);
    EXPECT_EQ(label.Style().effects.outlineColor, red.WithAlpha(0.75f));
    EXPECT_EQ(label.Style().effects.shadowColor, (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(label.GetColor(), Color::White.WithAlpha(0.25f));
    EXPECT_EQ(object.Position(), Vector3(2, 1, 3));
}

TEST_F(TweenerTest, ClearsATrailWhereItsObjectJumps) {
    auto& trail = object.Add<TrailRenderer>(Color::White, 4, 10);
    Tweener& tweener = Slide();
    tweener.AddTrack<TrailRendererClearTweenerTrack>(trail, Linear(0, 1));
    tweener.Play();
    Pass(0.5);
    EXPECT_FALSE(trail.IsEmpty());
    // Reaches the end of the clearing track, the same moment as the end of the slide.
    Pass(0.5);
    EXPECT_TRUE(trail.IsEmpty());
}

} // namespace
