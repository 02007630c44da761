#pragma once

#include "base/Delegate.h"
#include "engine/routines/Routine.h"

/// How other threads get work onto the main thread.
namespace KVB::MainThreadDispatcher {

/// On the main thread, before any other thread uses the dispatcher.
void Initialize();

/// Never within the call: in the next frame, or from another thread within two.
void InvokeOnMainThread(Action action);
void StartRoutineOnMainThread(Routine routine);

} // namespace KVB::MainThreadDispatcher
