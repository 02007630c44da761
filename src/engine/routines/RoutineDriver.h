#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// The engine's driver of routines: resumes each once a frame when its wait is over, in the order they were started.
class RoutineDriver {
public:
    /// Runs the first step at once.
    void Start(Routine routine);
    void ResumeAll();

private:
    /// A started routine, followed by the chain of children that it waits for.
    struct Task {
        std::vector<Routine> chain;
        std::int64_t lastFrame = 0;
    };

    static bool DropStopped(Task& task);
    static bool IsWaiting(const Task& task);
    static void Resume(Task& task);

    std::vector<std::unique_ptr<Task>> _tasks;
};

} // namespace Engine
