#pragma once

#include "engine/scene/Object.h"

/// A place for one routine on the game clock. The routine is stopped when another takes its place, and when this goes.
class GameRoutine {
public:
    GameRoutine() = default;
    GameRoutine(const GameRoutine&) = delete;
    GameRoutine& operator=(const GameRoutine&) = delete;
    ~GameRoutine() { Stop(); }

    /// Runs the first step at once.
    void Start(Routine routine, Handle<Engine::Object> owner);
    /// Takes charge of one that the scheduler runs already, or that its parent is about to yield.
    const Routine& Hold(Routine routine) { return _routine = std::move(routine); }
    /// A routine that waits for it resumes in the scheduler's next pass.
    void Stop();

    /// From its start until it is stopped, even if it has ended by itself.
    explicit operator bool() const { return static_cast<bool>(_routine); }
    /// The game time that it waits for, or last waited for.
    std::optional<double> WakeTime() const;

    /// The game time after so many seconds, for a routine to yield.
    static double After(double seconds);

private:
    Routine _routine;
};
