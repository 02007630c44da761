#pragma once

// Sorting, in place or into a new list. Only `StableSort` keeps equal elements in their order.

#include "packages/query/Elements.h"

namespace OrvaneLinq {
namespace Detail {

/// Whether `a` goes before `b` by the first key in which they differ; each key is followed by whether it ascends.
bool Precedes(const auto& a, const auto& b, auto& key, bool ascending, auto&... further) {
    const auto& left = std::invoke(key, ascending ? a : b);
    const auto& right = std::invoke(key, ascending ? b : a);
    if constexpr (sizeof...(further) > 0)
        if (!(left < right) && !(right < left))
            return Precedes(a, b, further...);
    return left < right;
}

} // namespace Detail

/// By one key, by a comparer that answers below zero when its first argument goes first, or by several keys:
/// `OrderByNonAlloc(houses, &House::Level, false, &House::Name, true)`, where true is ascending.
template <class List, class Key, class... Further>
List& OrderByNonAlloc(List& list, Key key, Further... further) {
    std::ranges::sort(list, [&](const ElementOf<List>& a, const ElementOf<List>& b) {
        if constexpr (sizeof...(Further) > 0)
            return Detail::Precedes(a, b, key, further...);
        else if constexpr (std::is_invocable_v<Key&, const ElementOf<List>&>)
            return Detail::Precedes(a, b, key, true);
        else
            return key(a, b) < 0;
    });
    return list;
}

auto& OrderByDescendingNonAlloc(auto& list, auto key) {
    return OrderByNonAlloc(list, key, false);
}

auto& OrderAscendingNonAlloc(auto& list) {
    return OrderByNonAlloc(list, std::identity(), true);
}

auto& OrderDescendingNonAlloc(auto& list) {
    return OrderByNonAlloc(list, std::identity(), false);
}

auto OrderBy(const auto& range, auto... keys) {
    auto list = ToList(range);
    OrderByNonAlloc(list, keys...);
    return list;
}

auto OrderByDescending(const auto& range, auto key) {
    return OrderBy(range, key, false);
}

auto OrderAscending(const auto& range) {
    return OrderBy(range, std::identity(), true);
}

auto OrderDescending(const auto& range) {
    return OrderBy(range, std::identity(), false);
}

/// `comparison` answers above zero when its second argument goes first.
auto StableSort(const auto& range, auto comparison) {
    auto list = ToList(range);
    std::ranges::stable_sort(list,
                             [&](const auto& later, const auto& earlier) { return comparison(earlier, later) > 0; });
    return list;
}

} // namespace OrvaneLinq
