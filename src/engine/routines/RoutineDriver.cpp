#include "engine/routines/RoutineDriver.h"

#include "base/Log.h"
#include "engine/Time.h"

#include <algorithm>

namespace Engine {

void RoutineDriver::Start(Routine routine) {
    Task& task = *_tasks.emplace_back(std::make_unique<Task>());
    task.chain.push_back(std::move(routine));
    Resume(task);
}

void RoutineDriver::ResumeAll() {
    // Steps start further routines, so the list grows under the loop.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        Task& task = *_tasks[i];
        if (DropStopped(task) && task.lastFrame != Time::FrameCount() && !IsWaiting(task))
            Resume(task);
    }
    std::erase_if(_tasks, [](const auto& task) { return task->chain.empty(); });
}

/// A stopped routine takes its children with it. Tells whether anything is left.
bool RoutineDriver::DropStopped(Task& task) {
    const auto stopped = std::ranges::find_if(task.chain, &Routine::IsFinished);
    std::for_each(stopped, task.chain.end(), [](const Routine& routine) { routine.Stop(); });
    task.chain.erase(stopped, task.chain.end());
    return !task.chain.empty();
}

bool RoutineDriver::IsWaiting(const Task& task) {
    const Routine& routine = task.chain.back();
    if (const Routine* other = routine.Current().AsRoutine())
        return !other->IsFinished();
    bool isWaiting = false;
    if (YieldInstruction* instruction = routine.Current().AsInstruction())
        if (!Log::Guard([&] { isWaiting = instruction->KeepWaiting(); }))
            routine.Stop();
    return isWaiting;
}

void RoutineDriver::Resume(Task& task) {
    task.lastFrame = Time::FrameCount();
    // A routine that yields during this call waits a frame at least, even if its child ends at once.
    bool hasYielded = false;
    while (DropStopped(task)) {
        const Routine routine = task.chain.back();
        bool goesOn = false;
        Log::Guard([&] { goesOn = routine.Step(); });
        if (!goesOn) {
            if (hasYielded)
                break;
            continue;
        }
        const Routine* child = routine.Current().AsRoutine();
        if (!child || child->IsRunning() || child->IsFinished())
            break;
        hasYielded = true;
        task.chain.push_back(*child);
    }
    DropStopped(task);
}

} // namespace Engine
