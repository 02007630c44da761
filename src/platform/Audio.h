#pragma once

#include "platform/Files.h"

namespace Platform {

/// Plays sound files. Without a device everything succeeds and nothing sounds.
class Audio {
public:
    /// One playing of a sound. Zero is none, and a voice that has ended is simply ignored.
    using Voice = std::uint64_t;

    virtual ~Audio() = default;

    virtual Voice Play(const Path& file, float volume, bool loops) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds or releases every voice.
    virtual void SetPaused(bool paused) = 0;
};

} // namespace Platform
