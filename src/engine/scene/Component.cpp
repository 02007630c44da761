/*
 * Keeps a component's hooks in step with its own flags and its owner's activity. Changes settle in
 * Refresh, which creates the component once and then alternates between OnEnable and OnDisable.
 * Routines are listed here but resumed by the runtime's driver; they stop when the owner turns
 * inactive, not when the component is disabled.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/ComponentIndex.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

#include <utility>

namespace Engine {

void Component::SetEnabled(bool enabled) {
    // Before creation the flag is only stored; Refresh reads it once the object is active.
    if (std::exchange(_isEnabled, enabled) != enabled && _isCreated)
        Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return _isEnabled && !_isDestroyed && _owner && _owner->IsActiveInHierarchy();
}

void Component::Destroy() {
    if (!std::exchange(_isDestroying, true))
        Runtime::Get().DestroyLater(*this);
}

bool Component::IsDestroying() const {
    return _isDestroying || _owner->IsDestroying();
}

Routine Component::StartRoutine(Routine routine) {
    if (routine.IsFinished())
        return routine;
    if (routine.IsRunning()) {
        Log::Error("A routine that is already running cannot be started on '{}'.", _owner->Path());
    } else if (!_owner->IsActiveInHierarchy()) {
        Log::Error("A routine cannot be started on '{}', which is inactive.", _owner->Path());
        routine.Stop();
    } else {
        std::erase_if(_routines, [](const Routine& other) { return other.IsFinished(); });
        // Listed before it starts, because the first step runs inside Start and may itself call
        // StopAllRoutines.
        _routines.push_back(routine);
        Runtime::Get().Routines().Start(routine);
    }
    return routine;
}

void Component::StopAllRoutines() {
    for (const Routine& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::TurnDeaf(Broadcast hook) {
    // Every component of a class shares its overrides, so what one of them leaves alone, all of them do.
    if (_class != Unnumbered)
        ComponentIndex::Get().TurnDeaf(_class, hook);
}

void Component::Refresh() {
    const bool isActive = _owner->IsActiveInHierarchy() && !_isDestroyed;
    if (!isActive) {
        StopAllRoutines();
    } else if (!std::exchange(_isCreated, true)) {
        Log::Guard([this] { OnCreate(); });
    }

    // The hook above may have changed any of the flags.
    if (_isAwake == IsActiveAndEnabled())
        return;
    // Flipped before the hook runs, so a SetEnabled call inside the hook compares with the new
    // state and can switch back.
    _isAwake = !_isAwake;
    if (_isAwake) {
        Runtime::Get().Schedule(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        Log::Guard([this] { OnDisable(); });
    }
}

} // namespace Engine
