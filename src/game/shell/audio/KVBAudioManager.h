#pragma once

#include "framework/services/SingletonComponent.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/Clip.h"

#include <vector>

/// The game's audio manager, which knows the effects by identifier.
class KVBAudioManager final : public TALMO::Core::SingletonComponent<KVBAudioManager>,
                              public TALMOEngine::AudioManager {
public:
    struct AudioClipSettings {
        KVBEnums::Clip clip;
        Engine::AudioClip audioClip;
    };

    KVBAudioManager(Engine::AudioPlayer& music, Engine::AudioPlayer& effects, std::vector<AudioClipSettings> audioClips)
        : AudioManager(music, effects), _audioClips(std::move(audioClips)) {}

    /// Gives `object` a manager with its two players, the game's music and all its effects.
    static KVBAudioManager& AddTo(Engine::Object& object);

    using AudioManager::PlayClip;
    /// Gives the effect's sound, also when it is not heard; a null one, with a warning, when it has none.
    Engine::AudioClip PlayClip(KVBEnums::Clip clip, float volumeScale = 1, bool playOneAtATime = false);
    Engine::AudioClip PlayClip(KVBEnums::Clip clip, bool playOneAtATime) { return PlayClip(clip, 1, playOneAtATime); }

private:
    std::vector<AudioClipSettings> _audioClips;
};
