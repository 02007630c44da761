#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip of its own, such as music, and any number of one-off sounds beside it. Its own clip stops with it.
class AudioPlayer final : public Component {
public:
    explicit AudioPlayer(AudioClip clip = {}, bool loops = false) : _clip(std::move(clip)), _loops(loops) {}

    /// From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void PlayOneShot(const AudioClip& clip, float volumeScale = 1) const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnDisable() override { Stop(); }

    AudioClip _clip;
    bool _loops;
    float _volume = 1;
    std::uint64_t _voice = 0;
    bool _isStarted = false;
    double _startTime = 0;
};

} // namespace Engine
