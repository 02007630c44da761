#pragma once

#include "base/Immortal.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

/// The identity of a `Tracked` object: a slot, and which of that slot's occupants it is. Never reused.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsSet() const { return generation != 0; }
    bool IsAlive() const;
    std::uint64_t Value() const { return std::uint64_t{generation} << 32 | slot; }

    friend auto operator<=>(ObjectId, ObjectId) = default;
};

/// Base of anything that handles and delegates may refer to. Main thread only. A copy is another object.
class Tracked {
public:
    ObjectId Id() const { return _id; }

protected:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Retire(); }

    /// Makes every handle read null now, ahead of the destructor.
    void Retire();

private:
    ObjectId _id;
};

namespace Detail {
[[noreturn]] void ThrowEmptyHandle(bool wasSet);

/// A slot's generation is that of its present occupant, or of its next one while it is free.
struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

/// Here, so that the many checks of a frame are made in place.
inline Slots& TheSlots() {
    static Immortal<Slots> slots;
    return *slots;
}
} // namespace Detail

inline bool ObjectId::IsAlive() const {
    return generation != 0 && Detail::TheSlots().generations[slot] == generation;
}

/// A reference that reads null once its target is destroyed. Going through a null handle throws.
///
/// Keep handles in fields and across yields; within one call a plain pointer or reference is enough.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : _target(target), _id(target ? target->Id() : ObjectId()) {}
    template <std::derived_from<T> U>
    Handle(U& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : _target(other.Get()), _id(other.Id()) {}
    /// For an interface that is not itself tracked: `target` lives as long as `owner`.
    Handle(T* target, ObjectId owner) : _target(target), _id(owner) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    T* operator->() const {
        if (!_id.IsAlive())
            Detail::ThrowEmptyHandle(WasSet());
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _id.IsAlive(); }

    /// True also after the target was destroyed.
    bool WasSet() const { return _id.IsSet(); }
    bool IsDestroyed() const { return WasSet() && !_id.IsAlive(); }
    ObjectId Id() const { return _id; }

    /// Null when the target is not a `U`.
    template <class U>
    Handle<U> As() const {
        U* target = dynamic_cast<U*>(Get());
        return target ? Handle<U>(target, _id) : nullptr;
    }

    /// Handles are equal when they were made from the same object, whether or not it still lives.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return _id == other.Id();
    }
    bool operator==(const T* target) const { return Get() == target; }
    bool operator<(const Handle& other) const { return _id < other._id; }

private:
    T* _target = nullptr;
    ObjectId _id;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Tracked> T>
Handle(T&) -> Handle<T>;

template <>
struct std::hash<ObjectId> {
    std::size_t operator()(ObjectId id) const noexcept { return std::hash<std::uint64_t>()(id.Value()); }
};

template <class T>
struct std::hash<Handle<T>> {
    std::size_t operator()(const Handle<T>& handle) const noexcept { return std::hash<ObjectId>()(handle.Id()); }
};
