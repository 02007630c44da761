#pragma once

#include "platform/Audio.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

struct Mix_Chunk; // NOLINT(readability-identifier-naming): SDL_mixer's own name

namespace Platform {

/// Sound through SDL_mixer. The device is opened for the first sound, which keeps it out of the way of the first frame.
class SdlAudio final : public Audio {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    Voice Play(const Path& file, float volume, bool loops) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void SetPaused(bool paused) override;

private:
    static constexpr int ChannelCount = 24;

    bool OpenDevice();
    Mix_Chunk* Load(const Path& file);
    std::optional<int> ChannelOf(Voice voice) const;

    std::optional<bool> _hasDevice;
    std::map<Path, std::shared_ptr<Mix_Chunk>> _sounds;
    std::array<Voice, ChannelCount> _voices{};
    Voice _lastVoice = 0;
};

} // namespace Platform
