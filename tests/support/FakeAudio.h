/*
 * Records each sound request in a public list instead of playing it, so that tests can check what
 * was asked for.
 */
#pragma once

#include "platform/Audio.h"

#include <vector>

namespace Support {

/// Keeps a list of what was played.
class FakeAudio final : public Platform::Audio {
public:
    struct Playing {
        Platform::Path file;
        float volume;
        bool loops;
        bool isStopped = false;
    };

    Voice Play(const Platform::Path& file, float volume, bool loops) override {
        played.push_back({file, volume, loops});
        // The size after the push is the voice, so the first is 1 at index 0; entries must stay in
        // place for later lookups, and voice 0 makes `at` throw.
        return played.size();
    }
    void SetVolume(Voice voice, float volume) override { played.at(voice - 1).volume = volume; }
    void Stop(Voice voice) override { played.at(voice - 1).isStopped = true; }
    void SetPaused(bool paused) override { isPaused = paused; }

    std::vector<Playing> played;
    bool isPaused = false;
};

} // namespace Support
