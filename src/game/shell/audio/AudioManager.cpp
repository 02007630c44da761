/*
 * Drives one player for the music and one for the effects. Mute, Unmute and EnableMusic set a flag
 * and leave it to UpdateMusic to start or stop the music, while PlayClip tests its flags at each
 * call.
 */
#include "game/shell/audio/AudioManager.h"

#include "engine/routines/Waits.h"

namespace TALMOEngine {
namespace {

Routine RestoreVolume(Handle<Engine::AudioPlayer> player, float delay) {
    co_yield RealSeconds(delay);
    player->SetVolume(1);
}

} // namespace

void AudioManager::Mute() {
    _muted = true;
    UpdateMusic();
}

void AudioManager::Unmute() {
    _muted = false;
    UpdateMusic();
}

void AudioManager::EnableMusic(bool enabled) {
    _musicEnabled = enabled;
    UpdateMusic();
}

void AudioManager::SetMusicVolume(float volume) {
    _musicVolumeRoutine.Stop();
    _musicAudioSource->SetVolume(volume);
}

void AudioManager::SetMusicVolume(float volume, float duration) {
    SetMusicVolume(volume);
    // The call above has stopped the routine of an earlier change, so an old timer cannot end this
    // one early.
    _musicVolumeRoutine = _musicAudioSource->StartRoutine(RestoreVolume(_musicAudioSource, duration));
}

void AudioManager::PlayClip(const Engine::AudioClip& clip, float volumeScale, bool playOneAtATime) {
    if (_muted || !_sfxEnabled)
        return;
    if (playOneAtATime) {
        const double now = Engine::Time::UnscaledNow();
        const auto [last, isFirst] = _clipLastPlayTime.try_emplace(clip.name);
        // A first call passes, as its entry is new. For a 2-second clip started at 10, a call at
        // 12 is dropped and one at 12.1 plays.
        if (!isFirst && now - last->second <= clip.length)
            return;
        last->second = now;
    }
    _sfxAudioSource->PlayOneShot(clip, volumeScale);
}

void AudioManager::UpdateMusic() {
    if (_muted || !_musicEnabled)
        _musicAudioSource->Stop();
    else if (!_musicAudioSource->IsPlaying())
        _musicAudioSource->Play();
}

} // namespace TALMOEngine
