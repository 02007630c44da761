/*
 * Renders a score by adding up its notes and then treating each channel as a whole. Synthesise has
 * Play make a track for every note and mixes it into one channel for an effect or two for music.
 * Each channel then gets its reverberation, has its end folded back or trimmed, and is measured.
 * The order matters: the gain must be worked out from the final tracks, and it is applied only as
 * they become 16-bit samples.
 */
#include "bake/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Bake::Audio {
namespace {

using Track = std::vector<double>;

constexpr double Rate = Sound::SampleRate;
constexpr double Turn = 2 * std::numbers::pi;
// Partials at or above this are left out, and the noise band's centre stops here.
constexpr double HighestFrequency = 15000;
constexpr double VibratoFrequency = 5;
constexpr double ReverbSeconds = 1.4;
constexpr double PeakCeiling = -3;
// In dB relative to the peak of the track, unlike the ceiling above, which is relative to full
// scale.
constexpr double Inaudible = -54;

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Rate));
}

// Every 20 dB is a factor of 10, so -60 dB gives 0.001.
double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

/// An S-curve from 0 to 1, so that no fade has a corner to click on.
double Ease(double progress) {
    progress = std::clamp(progress, 0.0, 1.0);
    return progress * progress * (3 - 2 * progress);
}

/// Band-passed white noise of about the same power whatever the band.
class Noise {
public:
    explicit Noise(unsigned seed) : _random(seed) {}

    double Next(double frequency, double resonance) {
        // The engine's raw numbers are the same everywhere; a distribution's are not.
        const double white = static_cast<double>(_random()) / std::mt19937::max() * 2 - 1;
        // The tangent makes up for the way a digital filter bends frequencies, so that the band
        // sits where it was asked for. It is worked out for each sample because glide and vibrato
        // move the pitch.
        const double g = std::tan(Turn / 2 * std::min(frequency, HighestFrequency) / Rate);
        const double band = (_first + g * (white - _second)) / (1 + g * (g + 1 / resonance));
        _first = 2 * band - _first;
        _second += 2 * g * band;
        // The filter's gain at the centre grows with the resonance while the band narrows, so its
        // power goes with g times the resonance. Dividing by the root evens that out.
        return band / std::sqrt(g * resonance);
    }

private:
    std::mt19937 _random;
    double _first = 0;
    double _second = 0;
};

Track Play(const Layer& layer, const Note& note, unsigned seed) {
    const Instrument& instrument = layer.instrument;
    const double held = note.length * layer.step;
    // A negative rate per second, chosen so that the exponential reaches 0.001, or -60 dB, after
    // the decay time.
    const double fall = std::log(Amplitude(-60)) / instrument.decay;
    Noise noise(seed);
    Track track(Samples(held + instrument.release));
    double phase = 0;
    for (std::size_t index = 0; index < track.size(); ++index) {
        const double time = static_cast<double>(index) / Rate;
        // The glide is complete when the note is let go and stays there during the release. The
        // vibrato swells over the first half second.
        const double bend = layer.glide * std::min(time / held, 1.0) +
                            instrument.vibrato * Ease(2 * time) * std::sin(Turn * VibratoFrequency * time);
        const double frequency = note.frequency * std::exp2(bend / 12);
        double value = 0;
        // The limit is tested at each sample, so a partial can drop out or return as the pitch
        // slides.
        for (const Partial& partial : instrument.partials)
            if (frequency * partial.ratio < HighestFrequency)
                value += partial.level * std::exp(fall * partial.damping * time) * std::sin(phase * partial.ratio);
        if (instrument.noise > 0)
            value += instrument.noise * std::exp(fall * time) * noise.Next(frequency, instrument.resonance);
        // Attack and release are multiplied, so a note let go before its attack is over fades from
        // the level it has reached.
        track[index] = value * Ease(time / instrument.attack) * (1 - Ease((time - held) / instrument.release));
        // Adding up the phase keeps the wave unbroken while the frequency changes; frequency times
        // time would make it jump.
        phase += Turn * frequency / Rate;
    }
    return track;
}

// The target grows to hold the source but never shrinks, so notes can be mixed in any order.
void Mix(Track& target, const Track& source, std::size_t start, double gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t index = 0; index < source.size(); ++index)
        target[start + index] += source[index] * gain;
}

/// A room's answer to a track: damped echoes side by side, smeared by all-pass filters. Each `spread` gives another.
Track Reverberate(Track dry, std::size_t spread) {
    // The added silence gives the echoes room to ring out.
    dry.resize(dry.size() + Samples(ReverbSeconds));
    Track wet;
    for (const std::size_t length : {1259, 1399, 1523, 1657, 1811, 1949}) {
        const std::size_t delay = length + spread;
        // Each pass loses its share of 60 dB: an echo with a tenth of the reverberation time as
        // its delay loses 6 dB each time round.
        const double feedback = Amplitude(-60 * static_cast<double>(delay) / Rate / ReverbSeconds);
        Track echo(dry.size());
        double muffled = 0;
        for (std::size_t index = delay; index < dry.size(); ++index) {
            // A simple low-pass inside the loop, so the highs die away sooner than the lows.
            muffled += 0.6 * (echo[index - delay] - muffled);
            echo[index] = dry[index - delay] + feedback * muffled;
        }
        Mix(wet, echo, 0, 0.25);
    }
    for (const std::size_t delay : {587, 373, 191}) {
        // The filter needs its unfiltered input at two places, while the results overwrite the
        // track.
        const Track input = wet;
        for (std::size_t index = delay; index < wet.size(); ++index)
            wet[index] = input[index - delay] + 0.5 * (wet[index - delay] - input[index]);
    }
    return wet;
}

double Peak(const Track& track) {
    // The maximum is found by size but comes back with its sign, hence the outer call. The track
    // must not be empty.
    return std::abs(std::ranges::max(track, {}, [](double value) { return std::abs(value); }));
}

/// The root mean square of the loudest fifth of a second, without the lows that the ear and small speakers miss.
double Loudness(const Track& track) {
    const std::size_t window = Samples(0.2);
    Track energy(track.size());
    double lows = 0, sum = 0, most = 0;
    for (std::size_t index = 0; index < track.size(); ++index) {
        // Follows what lies below about 120 Hz, which is then taken away from the sample.
        lows += Turn * 120 / Rate * (track[index] - lows);
        energy[index] = std::pow(track[index] - lows, 2);
        // A running sum: the newest sample enters the window as the oldest leaves it.
        sum += energy[index] - (index >= window ? energy[index - window] : 0);
        most = std::max(most, sum);
    }
    // The divisor is the full window even for a shorter track, so a sound of 0.1 seconds is
    // averaged with as much silence.
    return std::sqrt(most / static_cast<double>(window));
}

// With a length of 100, sample 230 is added to sample 30, so even a tail longer than the loop is
// kept. A shorter track is filled up with silence.
void CloseLoop(Track& track, std::size_t length) {
    for (std::size_t index = length; index < track.size(); ++index)
        track[index % length] += track[index];
    track.resize(length);
}

void TrimTail(Track& track) {
    const double floor = Peak(track) * Amplitude(Inaudible);
    // Stops at the peak at the latest, which is never below a fraction of itself.
    while (std::abs(track.back()) < floor)
        track.pop_back();
    // The last sample is set to 0. In a very short sound the fade takes no more than a quarter,
    // which leaves the start as it was.
    const std::size_t fade = std::min(Samples(0.02), track.size() / 4);
    for (std::size_t index = 0; index < fade; ++index)
        track[track.size() - 1 - index] *= Ease(static_cast<double>(index) / static_cast<double>(fade));
}

} // namespace

Sound Synthesise(const Score& score) {
    const bool loops = score.loopSeconds > 0;
    std::vector<Track> channels(loops ? 2 : 1);
    // Every note has its own noise, yet the same score gives the same samples each time.
    unsigned seed = 0;
    for (const Layer& layer : score.layers) {
        // The squares of the two sides add up to 2 at any pan, so the power stays even; in the
        // middle both are 1.
        const std::array sides{std::sqrt(1 - layer.pan), std::sqrt(1 + layer.pan)};
        for (const Note& note : layer.notes) {
            const Track track = Play(layer, note, ++seed);
            for (std::size_t side = 0; side < channels.size(); ++side)
                Mix(channels[side], track, Samples(note.start * layer.step), layer.gain * sides[side]);
        }
    }
    if (channels[0].empty() || Peak(channels[0]) == 0)
        throw std::runtime_error("it is silent");

    double gain = INFINITY;
    for (std::size_t side = 0; side < channels.size(); ++side) {
        Track& track = channels[side];
        // The spread gives the second channel other echoes than the first. The track grows by the
        // reverberation time even at a level of 0.
        Mix(track, Reverberate(track, side * 43), 0, score.reverb);
        if (loops)
            CloseLoop(track, Samples(score.loopSeconds));
        else
            TrimTail(track);
        // One gain serves all channels, to keep their balance. For a target of -20 dB, a loudness
        // of 0.2 and a peak of 0.5 allow 0.5 and about 1.42, so 0.5 is used.
        gain = std::min({gain, Amplitude(score.loudness) / Loudness(track), Amplitude(PeakCeiling) / Peak(track)});
    }

    Sound sound{score.name, static_cast<int>(channels.size())};
    // The samples of the channels alternate. Closing the loop has given both the same length.
    for (std::size_t index = 0; index < channels[0].size(); ++index)
        for (const Track& track : channels)
            sound.samples.push_back(static_cast<std::int16_t>(std::lround(track[index] * gain * INT16_MAX)));
    return sound;
}

} // namespace Bake::Audio
