#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"
#include "packages/routine_runner/LockedList.h"

#include <atomic>
#include <thread>

namespace KVB {

/// Runs actions on the main thread: in the next frame when asked from there, and otherwise within a second.
class MainThreadInvoker final : public Engine::Component {
public:
    void InvokeOnMainThread(Action action);
    /// After a further `time` scaled seconds.
    void InvokeOnMainThread(Action action, float time);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Drain();

    std::atomic<std::thread::id> _mainThread;
    Routines::LockedList<Action> _queue;
};

} // namespace KVB
