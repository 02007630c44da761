/*
 * Turns the text of a phrase into timed notes. ParseNotes walks through the words with a running
 * time in steps, and Frequency turns each pitch into hertz.
 */
#include "bake/audio/Score.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace Bake::Audio {
namespace {

double Frequency(const std::string& pitch) {
    // The place of a letter in the string is its distance from C in semitones: D is 2, F is 5, B
    // is 11.
    const std::size_t letter = pitch.empty() ? std::string::npos : std::string_view("C D EF G A B").find(pitch[0]);
    const int shift = pitch.size() == 3 ? (pitch[1] == '#') - (pitch[1] == 'b') : 0;
    if (letter == std::string::npos || pitch.size() != (shift == 0 ? 2U : 3U) || !std::isdigit(pitch.back()))
        throw std::runtime_error(fmt::format("'{}' is not a pitch", pitch));
    // F#4 is 5 + 1 - 9 = -3 semitones from A4, about 370 Hz.
    const int aboveA4 = (pitch.back() - '4') * 12 + static_cast<int>(letter) + shift - 9;
    return 440 * std::exp2(aboveA4 / 12.0);
}

} // namespace

std::vector<Note> ParseNotes(const std::string& text, double bar) {
    std::vector<Note> notes;
    double time = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The remainder is taken from the nearest multiple, so a sum of fractional lengths may
            // miss the bar slightly on either side.
            if (std::abs(std::remainder(time, bar)) > 1e-6)
                throw std::runtime_error(fmt::format("a bar line falls on step {}", time));
            continue;
        }
        const std::size_t colon = word.find(':');
        // Text that is no number gives 0, which the next check refuses.
        const double length = colon == std::string::npos ? 1 : std::atof(word.c_str() + colon + 1);
        if (!(length > 0))
            throw std::runtime_error(fmt::format("'{}' has no length", word));
        std::istringstream chord(word.substr(0, colon));
        for (std::string pitch; std::getline(chord, pitch, '+');)
            if (pitch != "-")
                notes.push_back({time, length, Frequency(pitch)});
        // Chords and rests move the time on once, by their length.
        time += length;
    }
    return notes;
}

} // namespace Bake::Audio
