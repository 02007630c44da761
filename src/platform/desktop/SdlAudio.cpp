/*
 * Plays sounds through SDL_mixer, opening the device on the first Play and remembering the
 * outcome. A looping sound goes to the mixer's single music stream if that is free; otherwise the
 * file is decoded, cached by path and played on a free channel. Both routes number voices from the
 * same counter, and SetVolume and Stop use that number to find the stream or the channel.
 */
#include "platform/desktop/SdlAudio.h"

#include "base/Log.h"
#include "base/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform {
namespace {

int MixerVolume(float volume) {
    return Math::RoundToInt(Math::Clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

void SdlAudio::MusicDeleter::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SdlAudio::~SdlAudio() {
    // Music and chunks are freed while the mixer is still open, so closing it comes last.
    _stream.reset();
    _sounds.clear();
    if (_hasDevice == true)
        Mix_CloseAudio();
}

Audio::Voice SdlAudio::Play(const Path& file, float volume, bool loops) {
    if (!OpenDevice())
        return 0;
    if (loops && !_stream)
        if (const Voice voice = Stream(file, volume))
            return voice;
    Mix_Chunk* sound = Load(file);
    // With all 24 channels busy the sound is dropped and the caller gets voice 0.
    const int channel = sound ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return 0;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, sound, loops ? -1 : 0);
    // Overwriting the slot makes the channel's earlier voice unknown to ChannelOf, so a late Stop
    // for it cannot halt this sound.
    return _voices.at(static_cast<std::size_t>(channel)) = ++_lastVoice;
}

void SdlAudio::SetVolume(Voice voice, float volume) {
    if (voice != 0 && voice == _streamVoice)
        Mix_VolumeMusic(MixerVolume(volume));
    else if (const std::optional<int> channel = ChannelOf(voice))
        Mix_Volume(*channel, MixerVolume(volume));
}

void SdlAudio::Stop(Voice voice) {
    if (voice != 0 && voice == _streamVoice) {
        Mix_HaltMusic();
        _stream.reset();
        _streamVoice = 0;
    } else if (const std::optional<int> channel = ChannelOf(voice))
        Mix_HaltChannel(*channel);
}

void SdlAudio::SetPaused(bool paused) {
    if (_hasDevice != true)
        return;
    (paused ? Mix_Pause : Mix_Resume)(-1);
    (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

bool SdlAudio::OpenDevice() {
    // Tests for an answer, not for success: a failed opening is stored as false and not tried
    // again.
    if (!_hasDevice) {
        _hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        if (*_hasDevice)
            Mix_AllocateChannels(ChannelCount);
        else
            Log::Info("Playing without sound: {}", SDL_GetError());
    }
    return *_hasDevice;
}

Mix_Chunk* SdlAudio::Load(const Path& file) {
    // A failed load stays in the map as null, so it is logged once and not tried again.
    const auto [entry, isNew] = _sounds.try_emplace(file);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!entry->second)
            Log::Error("Could not load '{}': {}", file.string(), SDL_GetError());
    }
    return entry->second.get();
}

Audio::Voice SdlAudio::Stream(const Path& file, float volume) {
    std::unique_ptr<_Mix_Music, MusicDeleter> music(Mix_LoadMUS(file.c_str()));
    if (!music)
        return 0;
    // The volume first, so that the stream does not begin at the last one's.
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music.get(), -1) != 0)
        return 0;
    _stream = std::move(music);
    return _streamVoice = ++_lastVoice;
}

std::optional<int> SdlAudio::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_voices, voice);
    return voice != 0 && found != _voices.end() ? std::optional(static_cast<int>(found - _voices.begin()))
                                                : std::nullopt;
}

} // namespace Platform
