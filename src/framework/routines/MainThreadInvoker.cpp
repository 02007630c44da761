/*
 * Schedules actions from the main thread directly through ActionInvoker, and puts those from other
 * threads in a locked queue that a repeating action empties on the main thread.
 */
#include "framework/routines/MainThreadInvoker.h"

#include "base/Log.h"
#include "framework/routines/ActionInvoker.h"

namespace KVB {

void MainThreadInvoker::InvokeOnMainThread(Action action) {
    // The lambda keeps two requests for one action from replacing each other.
    if (std::this_thread::get_id() == _mainThread)
        Extensions::ActionInvoker::InvokeNextFrame(*this, [action] { action(); });
    else
        _queue.Add(std::move(action));
}

void MainThreadInvoker::InvokeOnMainThread(Action action, float time) {
    // The inner Invoke runs only on the main thread, so the delay starts once the request has
    // arrived there.
    InvokeOnMainThread([this, action, time] { Extensions::ActionInvoker::Invoke(*this, action, time); });
}

void MainThreadInvoker::OnStart() {
    _mainThread = std::this_thread::get_id();
    // Uses real time, so the queue is still emptied while game time is slowed or paused.
    Extensions::ActionInvoker::InvokeRepeating(*this, Bind(this, &MainThreadInvoker::Drain), 1, 1, true);
}

void MainThreadInvoker::OnDestroy() {
    // Must be bound just as in OnStart, because the action itself is the key of the invocation.
    Extensions::ActionInvoker::CancelInvoke(*this, Bind(this, &MainThreadInvoker::Drain));
}

void MainThreadInvoker::Drain() {
    // Asks again after each batch, so that actions queued meanwhile run in the same pass.
    for (auto actions = _queue.TakeAll(); !actions.empty(); actions = _queue.TakeAll())
        for (const Action& action : actions)
            Log::Guard(action);
}

} // namespace KVB
