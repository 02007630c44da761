#pragma once

#include "base/Handle.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

namespace Detail {

/// What delegates are compared by: whose they are, and which function they call.
struct CallKey {
    ObjectId owner;
    const void* type = nullptr;
    std::array<std::uintptr_t, 2> function{};

    friend bool operator==(const CallKey&, const CallKey&) = default;
};

template <class>
inline char TypeTag;

template <class Function>
CallKey KeyOf(ObjectId owner, Function function) {
    CallKey key{owner, &TypeTag<Function>};
    static_assert(sizeof function <= sizeof key.function);
    std::memcpy(key.function.data(), static_cast<const void*>(&function), sizeof function);
    return key;
}

/// The result of `Bind`, on its way to becoming a delegate. A key without a type stands for "equal to no other".
template <class Callable>
struct Binding {
    CallKey key;
    Callable callable;
};

} // namespace Detail

template <class Signature = void()>
class Delegate;

/// A callback that can be compared, and that falls silent when its owner is destroyed.
///
/// Delegates of one method of one object are equal, and so are those of one free function; one made from a lambda
/// equals only its copies. Calling an empty or silent delegate does nothing and gives a default result.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// From a function or a lambda without an owner. A lambda that captures `this` wants `Bind` instead.
    template <class Callable>
    requires(!std::same_as<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
        Delegate(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>)
            Assign(Detail::KeyOf({}, callable), callable);
        else
            Assign({}, std::move(callable));
    }

    /// From `Bind`. The bound function takes either all the arguments or none.
    template <class Callable>
    requires(std::is_invocable_r_v<Result, Callable&, Args...> || std::is_invocable_r_v<Result, Callable&>)
        Delegate(Detail::Binding<Callable> binding) {
        Assign(binding.key, std::move(binding.callable));
    }

    Result operator()(Args... args) const {
        if (!IsAlive()) {
            if constexpr (std::is_void_v<Result>)
                return;
            else
                return Result{};
        }
        // The call may overwrite this very delegate.
        const std::shared_ptr<Target> target = _target;
        return target->Call(std::forward<Args>(args)...);
    }

    /// Whether it was given a function, alive or not.
    explicit operator bool() const { return _target != nullptr; }
    /// Whether calling it would call something.
    bool IsAlive() const { return _target && (!_key.owner.IsSet() || _key.owner.IsAlive()); }
    ObjectId Owner() const { return _key.owner; }
    std::size_t Hash() const { return _key.owner.Value() * 31 + _key.function[0]; }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a._key == b._key; }

private:
    struct Target {
        virtual ~Target() = default;
        virtual Result Call(Args&&... args) = 0;
    };

    template <class Callable>
    struct TargetOf final : Target {
        explicit TargetOf(Callable callable) : callable(std::move(callable)) {}
        Result Call([[maybe_unused]] Args&&... args) override {
            if constexpr (std::is_invocable_v<Callable&, Args...>)
                return static_cast<Result>(callable(std::forward<Args>(args)...));
            else
                return static_cast<Result>(callable());
        }
        Callable callable;
    };

    template <class Callable>
    void Assign(const Detail::CallKey& key, Callable callable) {
        _target = std::shared_ptr<Target>(std::unique_ptr<Target>(new TargetOf<Callable>(std::move(callable))));
        _key = key;
        if (!_key.type)
            _key.function[0] = reinterpret_cast<std::uintptr_t>(_target.get());
    }

    Detail::CallKey _key;
    std::shared_ptr<Target> _target;
};

/// A callback without arguments or result.
using Action = Delegate<void()>;

/// Ties a method, or a lambda that uses `owner`, to the life of `owner`: `Bind(this, &Door::OnKnock)`.
template <class Owner, class Function>
auto Bind(Handle<Owner> owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        auto call = [target = owner.Get(),
                     function]<class... Args>(Args&&... args) -> std::invoke_result_t<Function, Owner*, Args...> {
            return (target->*function)(std::forward<Args>(args)...);
        };
        if (!owner.WasSet())
            Detail::ThrowEmptyHandle(false);
        return Detail::Binding<decltype(call)>{Detail::KeyOf(owner.Id(), function), call};
    } else {
        return Detail::Binding<Function>{{owner.Id()}, std::move(function)};
    }
}

template <std::derived_from<Tracked> Owner, class Function>
auto Bind(Owner* owner, Function function) {
    return Bind(Handle<Owner>(owner), std::move(function));
}

template <class Signature>
struct std::hash<Delegate<Signature>> {
    std::size_t operator()(const Delegate<Signature>& delegate) const noexcept { return delegate.Hash(); }
};
