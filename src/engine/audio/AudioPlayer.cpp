/*
 * Plays one clip through the platform's audio and tells by the unscaled clock whether it is still
 * sounding. Play stores the voice and start time on which Stop, SetVolume and IsPlaying rely.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/Time.h"
#include "platform/Audio.h"
#include "platform/Services.h"

namespace Engine {

using Platform::Audio;

void AudioPlayer::Play() {
    Stop();
    if (!_clip)
        return;
    _voice = Platform::Get<Audio>().Play(_clip.file, _volume, _loops);
    _isStarted = true;
    _startTime = Time::UnscaledNow();
}

void AudioPlayer::Stop() {
    // Lowering the flag first lets Stop be called again, as by Play or OnDisable, without stopping
    // a voice twice.
    if (std::exchange(_isStarted, false))
        Platform::Get<Audio>().Stop(std::exchange(_voice, 0));
}

bool AudioPlayer::IsPlaying() const {
    // Going by the clock, the answer is the same with and without a sound device.
    return _isStarted && (_loops || Time::UnscaledNow() - _startTime < _clip.length);
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volumeScale) const {
    if (clip)
        Platform::Get<Audio>().Play(clip.file, _volume * volumeScale, false);
}

void AudioPlayer::SetVolume(float volume) {
    _volume = volume;
    if (_isStarted)
        Platform::Get<Audio>().SetVolume(_voice, volume);
}

} // namespace Engine
