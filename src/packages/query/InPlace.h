#pragma once

// Operations that change the caller's own list. See Elements.h for what holds for all queries.

#include "packages/query/Elements.h"

namespace OrvaneLinq {

template <class List>
List& Append(List& list, ElementOf<List> element) {
    list.push_back(std::move(element));
    return list;
}

template <class List>
bool AddIfNotNull(List& list, ElementOf<List> element) {
    if (IsNull(element))
        return false;
    list.push_back(std::move(element));
    return true;
}

/// `second` may be the list itself.
template <class List, class R>
List& ConcatNonAlloc(List& list, const R& second) {
    if constexpr (std::same_as<List, R>)
        if (&list == &second)
            return ConcatNonAlloc(list, List(second));
    std::ranges::copy(second, std::back_inserter(list));
    return list;
}

/// Asks about the elements from the last to the first.
template <class List>
requires(!Dictionary<List>) List& WhereNonAlloc(List& list, auto predicate) {
    const auto kept = std::remove_if(list.rbegin(), list.rend(), std::not_fn(Detail::Test<List>(predicate)));
    list.erase(list.begin(), kept.base());
    return list;
}

/// Tells how many went.
template <class List>
requires(!Dictionary<List>) int RemoveAll(List& list, auto predicate) {
    const auto before = list.size();
    if constexpr (requires { list.remove_if(predicate); })
        list.remove_if(Detail::Test<List>(predicate));
    else
        std::erase_if(list, Detail::Test<List>(predicate));
    return static_cast<int>(before - list.size());
}

// The set operations compare everything with everything, so they are for short lists. They keep order and duplicates.

template <class List, class Equal = std::equal_to<>>
List& ExceptNonAlloc(List& list, const auto& second, Equal equal = {}) {
    RemoveAll(list, [&](const auto& x) { return Detail::Matches(x, second, equal); });
    return list;
}

template <class List, class Equal = std::equal_to<>>
List& IntersectNonAlloc(List& list, const auto& second, Equal equal = {}) {
    RemoveAll(list, [&](const auto& x) { return !Detail::Matches(x, second, equal); });
    return list;
}

/// Adds the elements of `second` that equal none of those that the list held before.
template <class List, class Equal = std::equal_to<>>
List& UnionNonAlloc(List& list, const auto& second, Equal equal = {}) {
    const auto count = std::ssize(list);
    for (const auto& y : second)
        if (!Detail::IsMatched(y, std::views::counted(list.begin(), count), equal))
            list.push_back(y);
    return list;
}

/// Keeps the first of equal elements.
template <class List, class Equal = std::equal_to<>>
List& DistinctNonAlloc(List& list, Equal equal = {}) {
    auto end = list.end();
    for (auto earlier = list.begin(); earlier != end; ++earlier)
        end = std::remove_if(std::next(earlier), end, [&](const auto& later) { return equal(*earlier, later); });
    list.erase(end, list.end());
    return list;
}

template <class List>
List& ReverseNonAlloc(List& list) {
    std::ranges::reverse(list);
    return list;
}

template <class List>
List& SkipNonAlloc(List& list, int skip) {
    list.erase(list.begin(), std::next(list.begin(), std::clamp<std::ptrdiff_t>(skip, 0, std::ssize(list))));
    return list;
}

/// A negative count keeps all but that many.
template <class List>
List& TakeNonAlloc(List& list, int take) {
    const std::ptrdiff_t kept = take < 0 ? std::ssize(list) + take : take;
    list.erase(std::next(list.begin(), std::clamp<std::ptrdiff_t>(kept, 0, std::ssize(list))), list.end());
    return list;
}

/// Takes an element out; an index outside the list changes nothing.
template <class List>
ElementOf<List> Pop(List& list, int index) {
    if (index < 0 || index >= std::ssize(list))
        return ElementOf<List>();
    const auto position =
        index < std::ssize(list) / 2 ? std::next(list.begin(), index) : std::prev(list.end(), std::ssize(list) - index);
    ElementOf<List> element = std::move(*position);
    list.erase(position);
    return element;
}

auto PopFirst(auto& list) {
    return Pop(list, 0);
}

auto PopLast(auto& list) {
    return Pop(list, static_cast<int>(list.size()) - 1);
}

} // namespace OrvaneLinq
