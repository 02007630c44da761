/*
 * Gives routines more conditions to wait on: game time, a UTC date, a number of frames, or a
 * future. The classes here are polled through KeepWaiting and let the routine go on at the first
 * false.
 */
#pragma once

// Further things for a routine on the engine's driver to wait for.

#include "base/Delegate.h"
#include "engine/Time.h"
#include "engine/routines/Waits.h"
#include "framework/time/Timing.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

#include <chrono>

using WaitForGameTimeSeconds = Engine::ClockWait<TALMO::Scheduling::Timing::GameTime>;

class WaitUntilUTCDateTime final : public Engine::YieldInstruction {
public:
    explicit WaitUntilUTCDateTime(DateTime endDateTime) : _end(endDateTime) {}
    // Reads the clock on each check, so a correction of the clock also moves the end of the wait.
    bool KeepWaiting() override { return _end > Platform::Get<Platform::Clocks>().UtcNow(); }

private:
    DateTime _end;
};

namespace KVB {

class WaitForFrames final : public Engine::YieldInstruction {
public:
    // The target is fixed at construction, so frames count from there and not from the first
    // check. Zero or fewer do not wait.
    explicit WaitForFrames(int frames) : _end(Engine::Time::FrameCount() + frames) {}
    bool KeepWaiting() override { return Engine::Time::FrameCount() < _end; }

private:
    std::int64_t _end;
};

/// Waits until a `std::shared_future` holds a value or an exception.
template <class Future>
class WaitForAsyncTask final : public Engine::YieldInstruction {
public:
    explicit WaitForAsyncTask(Future task) : _task(std::move(task)) {}
    bool KeepWaiting() override {
        // A zero timeout only asks for the state and does not block the thread. A deferred future
        // does not report a timeout, so it ends the wait at once.
        const auto status = _task.wait_for(std::chrono::seconds(0));
        return status == decltype(status)::timeout;
    }

private:
    Future _task;
};

} // namespace KVB
