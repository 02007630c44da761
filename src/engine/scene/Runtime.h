#pragma once

#include "engine/routines/RoutineDriver.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Calls the components' hooks in their order: the part of a frame between input and layout.
class Runtime {
public:
    static Runtime& Get();

    /// Scene loads, starts, updates, routines, late updates, destroys. `Time::Advance` comes first.
    void Update();

    void SendPause(bool paused);
    void SendFocus(bool focused);
    /// Every `OnQuit`, and then the destruction of every object. Not from within a frame.
    void Quit();
    bool IsQuitting() const { return _isQuitting; }

    // For the scene classes.

    RoutineDriver& Routines() { return _routines; }
    /// Puts a component that has just been enabled in line for its start or its updates.
    void Schedule(Component& component);
    void DestroyLater(Component& component);
    void DestroyLater(Object& object, float delay);
    /// Only between the phases of a frame, when no hook is on the stack.
    void DestroyNow(const std::vector<Object*>& objects);

private:
    using ComponentList = std::vector<Handle<Component>>;

    struct Doomed {
        Handle<Object> object;
        double time;
    };

    void RunStarts();
    static void RunUpdates(ComponentList& list, Component::Listing Component::*listing, void (Component::*hook)());
    void RunDestroys();
    static void Finish(Component& component);
    template <class... Args>
    static void SendToAll(Component::Broadcast broadcast, void (Component::*hook)(Args...), Args... args);

    ComponentList _unstarted;
    ComponentList _updating;
    ComponentList _lateUpdating;
    ComponentList _doomedComponents;
    std::vector<Doomed> _doomedObjects;
    RoutineDriver _routines;
    bool _isQuitting = false;
};

} // namespace Engine
