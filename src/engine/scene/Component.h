#pragma once

#include "base/Handle.h"
#include "base/Immortal.h"
#include "engine/routines/Routine.h"

#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

namespace Engine {

class Object;

/// A piece of behaviour on an `Object`, which the engine calls through the hooks below.
///
/// The constructor only stores its arguments: it runs before the component has an owner, and also for a template's
/// inert instance. An exception that escapes a hook is logged and ends that call alone.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& Owner() const { return *_owner; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Whether `OnCreate` has been called.
    bool IsCreated() const { return _isCreated; }

    /// What `dynamic_cast<T*>` gives, without its cost: each class of component is cast once, and then only looked up.
    template <class T>
    T* As();
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<const T>();
    }

    /// Takes this component off its object at the end of the frame.
    void Destroy();
    /// Whether it or its object goes at the end of the frame.
    bool IsDestroying() const;

    /// Runs the first step at once and gives the routine back. It runs until it ends, is stopped, or the object is
    /// deactivated or destroyed; disabling the component does not stop it. On an inactive object it is an error.
    Routine StartRoutine(Routine routine);
    /// The same as `routine.Stop()`; harmless on a null or finished one.
    void StopRoutine(const Routine& routine) { routine.Stop(); }
    void StopAllRoutines();

protected:
    /// Once, as soon as the object is active, whether or not the component is enabled.
    virtual void OnCreate() {}
    /// Whenever it becomes active and enabled; the first time straight after `OnCreate`.
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// Whenever it stops being active and enabled, destruction included.
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. Whatever is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    /// These three reach every created component of an active object, oldest first. A class that does not override
    /// one is called with it once, and then passed over, so that telling thousands of components costs only those that
    /// listen. An override must not call these.
    virtual void OnPause(bool /*paused*/) { TurnDeaf(Broadcast::Pause); }
    virtual void OnFocus(bool /*focused*/) { TurnDeaf(Broadcast::Focus); }
    virtual void OnQuit() { TurnDeaf(Broadcast::Quit); }

    /// The object's place in the world changed for the first time since it was last read. Only mark things stale here.
    virtual void OnMoved() {}
    /// The object or one of its ancestors has a new parent. Only mark things stale here.
    virtual void OnParentChanged() {}
    /// A child came, went, changed places, or was activated or deactivated. Only mark things stale here.
    virtual void OnChildrenChanged() {}

private:
    friend class Object;
    friend class Runtime;
    friend class ComponentIndex;

    // A component that does not override these is called once, and never again.
    virtual void OnUpdate() { _update.isWanted = false; }
    virtual void OnLateUpdate() { _lateUpdate.isWanted = false; }

    /// Brings the hooks in line with the flags: creates, enables or disables as needed.
    void Refresh();

    /// The hooks that reach every component, as bits of what a class does not listen to.
    enum class Broadcast : std::uint8_t { Pause = 1, Focus = 2, Quit = 4 };
    /// This component's class leaves the hook as it is: the index no longer gathers it for that.
    void TurnDeaf(Broadcast hook);

    struct Listing {
        bool isWanted = true;
        bool isListed = false;
    };

    /// For each class that components are cast to, where that part lies in each class of component, by its number.
    template <class T>
    static std::vector<std::ptrdiff_t>& CastsTo() {
        static Immortal<std::vector<std::ptrdiff_t>> casts;
        return *casts;
    }
    static constexpr std::ptrdiff_t UnknownCast = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t NoCast = std::numeric_limits<std::ptrdiff_t>::max();
    static constexpr std::uint32_t Unnumbered = std::numeric_limits<std::uint32_t>::max();

    Object* _owner = nullptr;
    std::vector<Routine> _routines;
    std::uint64_t _serial = 0;
    std::size_t _indexPosition = 0;
    /// The number of its class, the same for all components of that class; given when it joins an object.
    std::uint32_t _class = Unnumbered;
    Listing _update;
    Listing _lateUpdate;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isAwake = false;
    bool _isStarted = false;
    bool _isDestroying = false;
    bool _isDestroyed = false;
};

template <class T>
T* Component::As() {
    if (_class == Unnumbered)
        return dynamic_cast<T*>(this);
    std::vector<std::ptrdiff_t>& casts = CastsTo<std::remove_cv_t<T>>();
    if (_class >= casts.size())
        casts.resize(_class + 1, UnknownCast);
    std::ptrdiff_t& offset = casts[_class];
    // The part's place within the whole is the same for every object of a class, so one cast tells it for all.
    if (offset == UnknownCast) {
        T* part = dynamic_cast<T*>(this);
        offset = part ? reinterpret_cast<const std::byte*>(part) - reinterpret_cast<const std::byte*>(this) : NoCast;
    }
    return offset == NoCast ? nullptr : reinterpret_cast<T*>(reinterpret_cast<std::byte*>(this) + offset);
}

} // namespace Engine
