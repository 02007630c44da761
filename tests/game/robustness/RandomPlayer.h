#pragma once

#include "support/HeadlessEngine.h"

#include <random>
#include <set>

class State;

/// Plays the game at random through real input: taps anywhere and on whatever can be tapped, drags, the wheel, the
/// back key, a window that changes its size, absences, and a clock that the player sets forwards and back. Its
/// choices depend only on its seed.
class RandomPlayer {
public:
    RandomPlayer(Support::HeadlessEngine& engine, std::uint64_t seed) : _engine(engine), _random(seed) {}

    void Play(int inputs);
    /// With the back key, the title screen's button, and the button of a message that must be answered, from wherever
    /// play has led back to the city.
    void LeaveEveryScreen();
    /// Whether what the whole city counts equals what its islands count, and if not, how not.
    static std::string DisagreeingSums();
    /// The type name of the screen on top, if any, and the texts that can be seen.
    static std::string CurrentScreen();
    /// The type names of the screens that play has been on.
    const std::set<std::string>& ScreensSeen() const { return _screensSeen; }
    /// How many inputs came while a festival ran.
    int InputsDuringAFestival() const { return _inputsDuringAFestival; }

private:
    int Below(int limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }
    Vector2 AnyPixel();
    void TapSomethingTappable();
    void NoteScreen();
    void Back();
    bool AnswerMessage();
    static std::string TypeName(const State& screen);

    Support::HeadlessEngine& _engine;
    std::mt19937_64 _random;
    std::set<std::string> _screensSeen;
    int _inputsDuringAFestival = 0;
};
