#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays a sound through the audio manager, some seconds after it is told to.
class KVBSoundOnEvent : public Engine::Component {
public:
    explicit KVBSoundOnEvent(Engine::AudioClip sound, float volume = 1, float delay = 0)
        : _sound(std::move(sound)), _volume(volume), _delay(delay) {}

    void PlaySound() { StartRoutine(PlayDelayed()); }

private:
    Routine PlayDelayed();

    Engine::AudioClip _sound;
    float _volume;
    float _delay;
};

/// Plays its sound when it starts.
class KVBSoundOnLoad final : public KVBSoundOnEvent {
public:
    using KVBSoundOnEvent::KVBSoundOnEvent;

private:
    void OnStart() override { PlaySound(); }
};

/// Plays its sound again and again, with a random number of seconds between.
class KVBSoundOnRandomInterval final : public KVBSoundOnEvent {
public:
    using KVBSoundOnEvent::KVBSoundOnEvent;

    float minimumInterval = 10;
    float maximumInterval = 10;

private:
    void OnStart() override { StartRoutine(Repeat()); }
    Routine Repeat();
};
