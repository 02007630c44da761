/*
 * Keeps one playback time for all tracks and applies them to it each frame. Starting a play first
 * puts the tracks back to their start, then shows the opening moment; updates add the scaled frame
 * time until the end, where a play either starts over or finishes with an event.
 */
#include "framework/tweening/Tweener.h"

#include "base/Math.h"

#include <ranges>

namespace Tweening {

void Tweener::PlayWithOffset(float offset) {
    // For a length of 2, offset 5 becomes 1 in a loop and 2 otherwise. A length of 0 is kept from
    // `fmod`, which would give NaN.
    const bool wraps = _settings.loop && _animationTime > 0;
    Play(false, wraps ? std::fmod(offset, _animationTime) : Math::Clamp(offset, 0.0f, _animationTime));
}

void Tweener::Stop() {
    if (!std::exchange(_isPlaying, false))
        Log::Warning("Tweener isn't playing.");
}

void Tweener::Reset(bool resetToEnd) {
    if (_isPlaying) {
        Log::Warning("Can't reset while playing.");
        return;
    }
    ResetTracks();
    if (resetToEnd)
        ApplyTracks(_animationTime);
}

void Tweener::StopAndReset(bool resetToEnd) {
    // Clearing the flag first lets `Reset` go ahead, and an idle tweener gets no warning.
    _isPlaying = false;
    Reset(resetToEnd);
}

void Tweener::OnStart() {
    if (_settings.playOnStart)
        Play();
}

void Tweener::OnUpdate() {
    if (!_isPlaying || _isPaused)
        return;
    if (_settings.loop && _time >= _animationTime) {
        _time = 0;
        ShowPlayAt(0);
    }

    _time += TALMO::Scheduling::Timing::GetDeltaTime(_settings.deltaTimeType);
    ShowPlayAt(_time);

    if (!_settings.loop && _time >= _animationTime) {
        // The last step usually overshoots, so the exact end is shown before finishing.
        ShowPlayAt(_animationTime);
        _isPlaying = false;
        FinishedPlaying(*this);
    }
}

TweenerTrackBase& Tweener::Insert(std::unique_ptr<TweenerTrackBase> track) {
    _animationTime = std::max(_animationTime, track->EndTime());
    // Among equal delays the newcomer goes last, so it is applied last.
    const auto place = std::ranges::upper_bound(_tracks, track->Delay(), {}, &TweenerTrackBase::Delay);
    return **_tracks.insert(place, std::move(track));
}

void Tweener::Play(bool playReversed, float offset) {
    if (_isPlaying) {
        Log::Warning("Tweener is already playing.");
        return;
    }
    _isPlaybackReversed = playReversed;
    _isPlaying = true;
    _isPaused = false;
    _time = offset;
    ResetTracks();
    ShowPlayAt(_time);
}

void Tweener::ResetTracks() {
    // Backwards, so that a value with several tracks is left at the start of its earliest.
    for (const auto& track : _tracks | std::views::reverse)
        track->ResetTrack();
}

void Tweener::ApplyTracks(float trackTime) {
    for (const auto& track : _tracks)
        track->Apply(trackTime);
}

} // namespace Tweening
