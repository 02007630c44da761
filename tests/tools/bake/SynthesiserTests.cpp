/*
 * Synthesises short sine tones and measures the samples for pitch, loudness, clipping and the seam
 * of a loop.
 */
#include "bake/audio/Synthesiser.h"

#include <gtest/gtest.h>

namespace Bake::Audio {
namespace {

// The very long decay keeps the tone level while it is held.
Score Tone(const std::string& notes, double loudness) {
    const Instrument sine{.partials = {{}}, .attack = 0.01, .decay = 1000, .release = 0.3};
    return {.layers = {{.instrument = sine, .notes = ParseNotes(notes, 1)}}, .loudness = loudness};
}

// Full scale, 32767, counts as 0 decibels.
double PeakDecibels(const Sound& sound) {
    return 20 * std::log10(std::ranges::max(sound.samples) / 32767.0);
}

TEST(Synthesiser, PlaysInTuneAtTheAskedLoudnessButNeverClips) {
    const Sound sound = Synthesise(Tone("C#6", -20));
    int cycles = 0;
    for (int index = 1; index < Sound::SampleRate; ++index)
        cycles += sound.samples[index - 1] < 0 && sound.samples[index] >= 0;
    EXPECT_NEAR(cycles, 1109, 1);
    EXPECT_NEAR(PeakDecibels(sound), -17, 0.2) << "a sine's peak is 3 dB above its mean";
    EXPECT_EQ(sound.samples.back(), 0);
    // Unlimited, this sine would peak 3 dB above full scale; it has to be held to 3 dB below.
    EXPECT_NEAR(PeakDecibels(Synthesise(Tone("C#6", 0))), -3, 0.05);
}

TEST(Synthesiser, ALoopsLastNoteRingsOnAtItsStart) {
    Score score = Tone("- C3", -20);
    score.loopSeconds = 2;
    const Sound sound = Synthesise(score);
    ASSERT_EQ(sound.samples.size(), 2 * 2 * Sound::SampleRate);
    const int last = sound.samples[sound.samples.size() - 2];
    // Shows that the note still sounds at the end; otherwise two silences would pass as a smooth
    // seam.
    EXPECT_GT(std::abs(last), 2000);
    EXPECT_NEAR(sound.samples[0], last, 200);
}

} // namespace
} // namespace Bake::Audio
