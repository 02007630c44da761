#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "framework/time/Timing.h"
#include "framework/tweening/TweenerTrackBase.h"

#include <memory>
#include <vector>

namespace Tweening {

struct TweenerSettings {
    bool playOnStart = false;
    /// A looping play never finishes.
    bool loop = false;
    KVBEnums::DeltaTimeType deltaTimeType = KVBEnums::DeltaTimeType::Unscaled;
};

/// Plays an animation made of tracks, forwards or in reverse. It stands still while its object is inactive.
///
///     auto& tweener = panel.Add<Tweener>();
///     tweener.AddTrack<TransformScaleTweenerTrack>(panel, Vector3(0, 0, 1), Vector3(1, 1, 1),
///                                                  TrackTiming{.duration = 0.25f, .curve = Curves::Spring()});
///     tweener.Play();
class Tweener final : public Engine::Component {
public:
    using FinishedPlayingEventHandler = Event<Tweener&>::Handler;

    explicit Tweener(TweenerSettings settings = {}) : _settings(settings) {}

    /// The tracks to choose from are in `ObjectTracks.h`, `RendererTracks.h` and `InterfaceTracks.h`.
    template <std::derived_from<TweenerTrackBase> Track, class... Args>
    Track& AddTrack(Args&&... args) {
        return static_cast<Track&>(Insert(std::make_unique<Track>(std::forward<Args>(args)...)));
    }

    void Play() { Play(false, 0); }
    void PlayReverse() { Play(true, 0); }
    /// Forwards from `offset` seconds in.
    void PlayWithOffset(float offset);
    void TogglePause() { _isPaused = !_isPaused; }
    /// Leaves every value where it is, and raises no event.
    void Stop();
    /// Shows the start values, or the end values. Not while playing.
    void Reset(bool resetToEnd = false);
    void StopAndReset(bool resetToEnd = false);

    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return _isPaused; }
    bool IsPlaybackReversed() const { return _isPlaybackReversed; }
    /// When the last track ends.
    float AnimationTime() const { return _animationTime; }

    /// The tweener is idle again by then, so a handler may play it anew.
    Event<Tweener&> FinishedPlaying;

private:
    void OnStart() override;
    void OnUpdate() override;

    TweenerTrackBase& Insert(std::unique_ptr<TweenerTrackBase> track);
    void Play(bool playReversed, float offset);
    void ResetTracks();
    void ApplyTracks(float trackTime);
    /// Applies the tracks as they are `time` seconds into the present play.
    void ShowPlayAt(float time) { ApplyTracks(_isPlaybackReversed ? _animationTime - time : time); }

    TweenerSettings _settings;
    /// By delay, so that of two tracks on one value the later has the last word.
    std::vector<std::unique_ptr<TweenerTrackBase>> _tracks;
    float _animationTime = 0;
    float _time = 0;
    bool _isPlaying = false;
    bool _isPaused = false;
    bool _isPlaybackReversed = false;
};

} // namespace Tweening
