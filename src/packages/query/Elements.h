#pragma once

// What the query library's templates know about elements and the callables that they are given.

#include "base/OrderedMap.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

/// Eager queries over any range: lists, arrays, linked lists and dictionaries alike.
///
/// A query gives a new `std::vector` or `OrderedMap`; those named `NonAlloc` change their list and give it back. One
/// that gives an element gives a default one when there is none. A callable may be a pointer to a member, and for a
/// dictionary it takes either the entry or its key and value.
namespace OrvaneLinq {

template <class R>
using ElementOf = std::ranges::range_value_t<R>;
template <class R>
using ListOf = std::vector<ElementOf<R>>;

template <class R>
concept Dictionary = requires {
    typename R::mapped_type;
};

/// Pointers, handles, optionals and the like can be null; numbers and records cannot.
template <class T>
constexpr bool IsNull(const T& value) {
    if constexpr (requires { value.IsNull(); })
        return value.IsNull();
    else if constexpr (std::is_constructible_v<bool, T> && !std::is_arithmetic_v<T> && !std::is_enum_v<T>)
        return !static_cast<bool>(value);
    else
        return false;
}

namespace Detail {

/// Calls `function` with an element of an `R`, spread over two arguments where that is what it takes.
template <class R, class Function, class Element>
decltype(auto) Call(Function& function, const Element& element, [[maybe_unused]] int index = 0) {
    if constexpr (std::is_invocable_v<Function&, const Element&>)
        return std::invoke(function, element);
    else if constexpr (Dictionary<R>)
        return function(element.first, element.second);
    else
        return function(element, index);
}

template <class R, class Function>
using ResultOf = std::remove_cvref_t<decltype(Call<R>(std::declval<Function&>(), std::declval<ElementOf<R>>()))>;

/// The same as a predicate of one argument.
template <class R, class Predicate>
auto Test(Predicate& predicate) {
    return [&predicate](const auto& element) { return static_cast<bool>(Call<R>(predicate, element)); };
}

/// Whether `x` equals some element of `range`, `x` being on the left.
bool Matches(const auto& x, const auto& range, auto& equal) {
    return std::ranges::any_of(range, [&](const auto& y) { return equal(x, y); });
}

/// Whether some element of `range` equals `y`, `y` being on the right.
bool IsMatched(const auto& y, const auto& range, auto& equal) {
    return std::ranges::any_of(range, [&](const auto& x) { return equal(x, y); });
}

} // namespace Detail

template <std::ranges::range R>
ListOf<R> ToList(const R& range) {
    ListOf<R> list;
    if constexpr (std::ranges::sized_range<const R>)
        list.reserve(std::ranges::size(range));
    std::ranges::copy(range, std::back_inserter(list));
    return list;
}

auto Copy(const std::ranges::range auto& range) {
    return ToList(range);
}

auto ToArray(const std::ranges::range auto& range) {
    return ToList(range);
}

} // namespace OrvaneLinq
