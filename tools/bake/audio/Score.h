#pragma once

// What the synthesiser plays. "Sound" in docs/content.md describes the recipes that these are read from.

#include <string>
#include <vector>

namespace Bake::Audio {

struct Partial {
    /// Its frequency as a multiple of the note's.
    double ratio = 1;
    double level = 1;
    /// How many times faster than the instrument as a whole it dies away.
    double damping = 1;
};

/// A sum of sine partials and a band of noise around the note's pitch. Times are in seconds.
struct Instrument {
    std::vector<Partial> partials;
    double noise = 0;
    /// The band's centre frequency divided by its width.
    double resonance = 1;
    double attack = 0;
    /// The time in which a held note falls by 60 dB.
    double decay = 1;
    /// The time in which a note fades once it is let go.
    double release = 0;
    /// In semitones.
    double vibrato = 0;
};

/// Timed in the steps of its layer.
struct Note {
    double start = 0;
    double length = 1;
    double frequency = 440;
};

/// One instrument's part.
struct Layer {
    Instrument instrument;
    std::vector<Note> notes;
    /// Seconds to the step.
    double step = 1;
    double gain = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
    /// The semitones by which each note slides while it is held.
    double glide = 0;
};

struct Score {
    std::string name;
    std::vector<Layer> layers;
    /// The level of the loudest fifth of a second, in dB below full scale.
    double loudness = 0;
    double reverb = 0;
    /// The length of a piece of music, which is stereo and repeats; 0 for an effect.
    double loopSeconds = 0;
};

/// Reads notes such as "C4 F#4:2 - C4+E4+G4:4 |": a pitch or a chord, or "-" for a rest, each with its length in steps
/// unless that is 1. Throws on a word that is none of these, and on a bar line that is not on a multiple of `bar`
/// steps.
std::vector<Note> ParseNotes(const std::string& text, double bar);

} // namespace Bake::Audio
