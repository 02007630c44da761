#include "game/city/islands/Earthquake.h"

#include "engine/Time.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Waits.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/shell/audio/KVBSoundOnEvent.h"

using namespace Engine;

void Earthquake::OnCreate() {
    // Through the audio manager, which keeps quiet while effects are switched off or an advertisement plays.
    Owner().Add<KVBSoundOnLoad>(Resources::GetClip("Earthquake"));
    StartRoutine(Run());
}

Routine Earthquake::Run() {
    _quake = true;
    if (AudioPlayer& music = KVBAudioManager::Instance()->MusicAudioSource(); music.IsPlaying())
        _music = music;

    if (_music) {
        while (_music->Volume() > 0.01f) {
            _music->SetVolume(_music->Volume() - Time::DeltaTime());
            co_yield NextFrame;
        }
        _music->SetVolume(0);
        co_yield Seconds(8);
        _quake = false;
        co_yield Seconds(4);
        while (_music->Volume() < 0.99f) {
            _music->SetVolume(_music->Volume() + Time::DeltaTime() / 2);
            co_yield NextFrame;
        }
    } else {
        co_yield Seconds(9);
        _quake = false;
        co_yield Seconds(5);
    }
    Owner().Destroy();
}

void Earthquake::OnLateUpdate() {
    const auto sway = [](double rate, float reach) { return reach * static_cast<float>(std::sin(rate * Time::Now())); };
    Displace(_quake ? Vector2(sway(41, 9) + sway(17, 5), sway(33, 6)) : Vector2());
}

/// Relative to wherever the player has moved the camera.
void Earthquake::Displace(Vector2 offset) {
    if (_camera && offset != _offset)
        _camera->SetLocalPosition(_camera->LocalPosition() + (offset - _offset));
    _offset = offset;
}

void Earthquake::OnDestroy() {
    // Also when the player leaves the island in the middle of it.
    if (_music)
        _music->SetVolume(1);
}
