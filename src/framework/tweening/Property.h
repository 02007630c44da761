#pragma once

#include <type_traits>
#include <utility>

// A property names a value that a track can drive: a `Target` class, a `Value` type, and a static `Get` and `Set`.

namespace Tweening {

/// The value behind a getter and a setter of `Owner`.
template <class Owner, auto Getter, auto Setter>
struct Accessors {
    using Target = Owner;
    using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), const Owner&>>;

    static Value Get(const Target& target) { return (target.*Getter)(); }
    static void Set(Target& target, Value value) { (target.*Setter)(std::move(value)); }
};

/// One axis or channel of a vector or colour property. Setting it keeps the others as they are at that moment.
template <class Whole, float Whole::Value::*Field>
struct Channel {
    using Target = typename Whole::Target;
    using Value = float;

    static float Get(const Target& target) { return Whole::Get(target).*Field; }
    static void Set(Target& target, float value) {
        typename Whole::Value whole = Whole::Get(target);
        whole.*Field = value;
        Whole::Set(target, whole);
    }
};

template <class Whole>
using XOf = Channel<Whole, &Whole::Value::x>;
template <class Whole>
using YOf = Channel<Whole, &Whole::Value::y>;
template <class Whole>
using ZOf = Channel<Whole, &Whole::Value::z>;
template <class Whole>
using AlphaOf = Channel<Whole, &Whole::Value::a>;

} // namespace Tweening
