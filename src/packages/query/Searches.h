/*
 * Reduces a range to one answer: a truth value, a position, an element, a total or an extreme.
 * Predicates go through `Detail::Test` and selectors through `Detail::Call`, which is what lets a
 * dictionary's callables take key and value. `Exists` and `None` rest on `Any`, and `IndexOf` and
 * `Contains` on `FindIndex`. The four extreme queries share `Best`, which returns both the
 * position and the value so that each can take the half it needs.
 */
#pragma once

// Queries that give one value: tests, searches and totals. See Elements.h for what holds for all queries.

#include "packages/query/Elements.h"

namespace OrvaneLinq {

// An empty range gives true here, but false in `Any`.
template <class R>
bool All(const R& range, auto predicate) {
    return std::ranges::all_of(range, Detail::Test<R>(predicate));
}

template <class R>
bool Any(const R& range, auto predicate) {
    return std::ranges::any_of(range, Detail::Test<R>(predicate));
}

bool Exists(const auto& range, auto predicate) {
    return Any(range, predicate);
}

bool None(const auto& range, auto predicate) {
    return !Any(range, predicate);
}

template <class R>
int Count(const R& range, auto predicate) {
    return static_cast<int>(std::ranges::count_if(range, Detail::Test<R>(predicate)));
}

/// -1 when there is none.
template <class R>
int FindIndex(const R& range, auto predicate) {
    const auto found = std::ranges::find_if(range, Detail::Test<R>(predicate));
    return found == std::ranges::end(range) ? -1 : static_cast<int>(std::distance(std::ranges::begin(range), found));
}

int IndexOf(const auto& range, const auto& sought) {
    return FindIndex(range, [&](const auto& element) { return element == sought; });
}

bool Contains(const auto& range, const auto& value) {
    return IndexOf(range, value) >= 0;
}

// A default result can also be a real match: among integers, 0 may have been found or not.
// `FindIndex` tells the two apart.
template <class R>
ElementOf<R> Find(const R& range, auto predicate) {
    const auto found = std::ranges::find_if(range, Detail::Test<R>(predicate));
    return found == std::ranges::end(range) ? ElementOf<R>() : *found;
}

auto First(const auto& range, auto predicate) {
    return Find(range, predicate);
}

auto First(const auto& range) {
    return Find(range, [](const auto&) { return true; });
}

template <class R>
ElementOf<R> Last(const R& range, auto predicate) {
    // The predicate sees the elements from the back, so the range must be one that can be walked
    // backwards.
    const auto found = std::find_if(std::rbegin(range), std::rend(range), Detail::Test<R>(predicate));
    return found == std::rend(range) ? ElementOf<R>() : *found;
}

auto Last(const auto& range) {
    return Last(range, [](const auto&) { return true; });
}

template <class R>
ElementOf<R> GetElementClamped(const R& list, int index) {
    const int count = static_cast<int>(std::ranges::size(list));
    // With three elements, index -2 gives the first and 7 the last. The empty case comes first
    // because `std::clamp` must not get an upper bound of -1 below its lower bound of 0.
    return count == 0 ? ElementOf<R>() : std::ranges::begin(list)[std::clamp(index, 0, count - 1)];
}

/// In the type of what is added up; integers wrap around.
template <class R, class Selector = std::identity>
auto Sum(const R& range, Selector selector = {}) {
    using Total = Detail::ResultOf<R, Selector>;
    Total total{};
    for (const auto& element : range) {
        // Signed overflow is undefined, so the addition is done unsigned and converted back: the
        // largest `int` plus 1 becomes the smallest.
        if constexpr (std::signed_integral<Total>)
            total = static_cast<Total>(static_cast<std::make_unsigned_t<Total>>(total) +
                                       static_cast<std::make_unsigned_t<Total>>(Detail::Call<R>(selector, element)));
        else
            total = total + Detail::Call<R>(selector, element);
    }
    return total;
}

namespace Detail {

/// The first element whose value no other beats, and that value.
template <class R, class Selector>
auto Best(const R& range, Selector& selector, auto beats) {
    std::pair best{std::ranges::begin(range), ResultOf<R, Selector>()};
    // The first element is taken without a comparison, so the default value in `best` never
    // competes: the maximum of -5 and -2 is -2, not 0. An empty range leaves the end iterator and
    // that default value.
    for (auto element = best.first; element != std::ranges::end(range); ++element)
        if (auto value = Call<R>(selector, *element); element == best.first || beats(value, best.second))
            best = {element, std::move(value)};
    return best;
}

} // namespace Detail

template <class Selector = std::identity>
auto Max(const auto& range, Selector selector = {}) {
    return Detail::Best(range, selector, std::greater()).second;
}

template <class Selector = std::identity>
auto Min(const auto& range, Selector selector = {}) {
    return Detail::Best(range, selector, std::less()).second;
}

template <class R>
ElementOf<R> MaxElement(const R& range, auto selector) {
    // The check must come before the dereference, since `Best` gives the end iterator for an empty
    // range.
    return std::ranges::empty(range) ? ElementOf<R>() : *Detail::Best(range, selector, std::greater()).first;
}

template <class R>
ElementOf<R> MinElement(const R& range, auto selector) {
    return std::ranges::empty(range) ? ElementOf<R>() : *Detail::Best(range, selector, std::less()).first;
}

} // namespace OrvaneLinq
