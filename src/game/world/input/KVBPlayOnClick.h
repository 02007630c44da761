/*
 * Subscribes to the clickable when it starts, and plays the clip once for each click.
 */
#pragma once

#include "engine/audio/AudioPlayer.h"
#include "game/shell/KVBSettings.h"
#include "game/world/Clickable.h"

/// Answers a tap with a sound from its object's own audio player.
class KVBPlayOnClick final : public Engine::Component {
public:
    KVBPlayOnClick(Engine::AudioClip soundFx, Handle<TALMOEngine::Clickable> clickable)
        : _soundFx(std::move(soundFx)), _clickable(clickable) {}

private:
    void OnStart() override {
        if (_clickable)
            _clickable->OnClickEvent += Bind(this, &KVBPlayOnClick::OnClick);
    }

    void OnClick() const {
        // The setting is read at each click, so a change to it counts from the next one on, and an
        // empty clip stays silent.
        if (_soundFx && KVBSettings::Instance().SoundEffectsEnabled())
            Owner().Require<Engine::AudioPlayer>().PlayOneShot(_soundFx);
    }

    Engine::AudioClip _soundFx;
    Handle<TALMOEngine::Clickable> _clickable;
};
