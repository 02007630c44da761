#pragma once

#include "platform/Audio.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

struct Mix_Chunk;  // NOLINT(readability-identifier-naming): SDL_mixer's own name
struct _Mix_Music; // NOLINT(readability-identifier-naming,bugprone-reserved-identifier): SDL_mixer's own name

namespace Platform {

/// Sound through SDL_mixer. The device is opened for the first sound, which keeps it out of the way of the first frame.
///
/// A sound that loops, the music, is streamed from its file rather than decoded whole: a minute of it would hold some
/// 13 MB for as long as the game runs. The mixer streams one sound at a time, so a second that loops beside it is
/// decoded whole as the others are.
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

    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };

    bool OpenDevice();
    Mix_Chunk* Load(const Path& file);
    /// Zero when the file cannot be streamed, or another is streaming.
    Voice Stream(const Path& file, float volume);
    std::optional<int> ChannelOf(Voice voice) const;

    std::optional<bool> _hasDevice;
    std::map<Path, std::shared_ptr<Mix_Chunk>> _sounds;
    std::unique_ptr<_Mix_Music, MusicDeleter> _stream;
    Voice _streamVoice = 0;
    std::array<Voice, ChannelCount> _voices{};
    Voice _lastVoice = 0;
};

} // namespace Platform
