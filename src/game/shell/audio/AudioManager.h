#pragma once

#include "engine/audio/AudioPlayer.h"

#include <map>

namespace TALMOEngine {

/// Plays the music and the sound effects, as far as the player's switches and the mute for advertisements allow.
/// Both switches start off; the settings set them.
class AudioManager {
public:
    void Mute();
    void Unmute();
    void EnableMusic(bool enabled);
    void EnableSFX(bool enabled) { _sfxEnabled = enabled; }

    Engine::AudioPlayer& MusicAudioSource() const { return *_musicAudioSource; }
    void SetMusicVolume(float volume);
    /// Back to full after `duration` real seconds, unless the volume is set again before.
    void SetMusicVolume(float volume, float duration);

    /// With `playOneAtATime` nothing happens while the clip still sounds from the last such call.
    void PlayClip(const Engine::AudioClip& clip, float volumeScale, bool playOneAtATime = false);

protected:
    AudioManager(Engine::AudioPlayer& musicAudioSource, Engine::AudioPlayer& sfxAudioSource)
        : _musicAudioSource(musicAudioSource), _sfxAudioSource(sfxAudioSource) {}
    ~AudioManager() = default;

private:
    void UpdateMusic();

    Handle<Engine::AudioPlayer> _musicAudioSource;
    Handle<Engine::AudioPlayer> _sfxAudioSource;
    bool _musicEnabled = false;
    bool _sfxEnabled = false;
    bool _muted = false;
    std::map<std::string, double> _clipLastPlayTime;
    Routine _musicVolumeRoutine;
};

} // namespace TALMOEngine
