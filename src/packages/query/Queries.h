#pragma once

// Queries that give a new list. See Elements.h for what holds for all queries.

#include "packages/query/InPlace.h"
#include "packages/query/Searches.h"

#include <any>
#include <optional>

namespace OrvaneLinq {

template <class R>
requires(!Dictionary<R>) ListOf<R> FindAll(const R& range, auto predicate) {
    ListOf<R> found;
    std::ranges::copy_if(range, std::back_inserter(found), Detail::Test<R>(predicate));
    return found;
}

auto FindNotNull(const auto& range) {
    return FindAll(range, [](const auto& element) { return !IsNull(element); });
}

/// `selector` takes an element, and its index too if it likes.
template <class R, class Selector>
auto Select(const R& range, Selector selector) {
    std::vector<Detail::ResultOf<R, Selector>> results;
    if constexpr (std::ranges::sized_range<const R>)
        results.reserve(std::ranges::size(range));
    for (const auto& element : range)
        results.push_back(Detail::Call<R>(selector, element, static_cast<int>(results.size())));
    return results;
}

auto ConvertAll(const auto& range, auto converter) {
    return Select(range, converter);
}

auto SelectIfNotNull(const auto& range, auto selector) {
    auto results = Select(range, selector);
    RemoveAll(results, [](const auto& result) { return IsNull(result); });
    return results;
}

template <class R, class Selector>
auto SelectMany(const R& range, Selector selector) {
    ListOf<Detail::ResultOf<R, Selector>> results;
    for (const auto& element : range)
        ConcatNonAlloc(results, Detail::Call<R>(selector, element));
    return results;
}

template <class R>
R&& ForEach(R&& range, auto action) {
    for (auto&& element : range)
        std::invoke(action, element);
    return std::forward<R>(range);
}

namespace Detail {

/// What an in-place operation makes of a copy.
auto OnCopy(const auto& range, auto change) {
    auto list = ToList(range);
    change(list);
    return list;
}

/// The element as a `T`, if it is one. It is a pointer to a class with virtual functions, a `std::any`, or a saved
/// value.
template <class T, class Element>
std::optional<T> TryCast(const Element& element) {
    const auto copyOf = [](const T* value) { return value ? std::optional<T>(*value) : std::nullopt; };
    if constexpr (std::same_as<Element, std::any>)
        return copyOf(std::any_cast<T>(&element));
    else if constexpr (std::is_pointer_v<Element>)
        return dynamic_cast<T>(element) ? std::optional<T>(dynamic_cast<T>(element)) : std::nullopt;
    else
        return copyOf(element.template If<T>());
}

} // namespace Detail

template <class R>
requires(!Dictionary<R>) ListOf<R> Where(const R& range, auto predicate) {
    return Detail::OnCopy(range, [&](auto& list) { WhereNonAlloc(list, predicate); });
}

auto Concat(const auto& first, const auto& second) {
    return Detail::OnCopy(first, [&](auto& list) { ConcatNonAlloc(list, second); });
}

auto Skip(const auto& range, int skip) {
    return Detail::OnCopy(range, [&](auto& list) { SkipNonAlloc(list, skip); });
}

auto Take(const auto& range, int take) {
    return Detail::OnCopy(range, [&](auto& list) { TakeNonAlloc(list, take); });
}

auto Reverse(const auto& range) {
    return Detail::OnCopy(range, [](auto& list) { ReverseNonAlloc(list); });
}

auto Distinct(const auto& range, auto... equal) {
    return Detail::OnCopy(range, [&](auto& list) { DistinctNonAlloc(list, equal...); });
}

auto Except(const auto& first, const auto& second, auto... equal) {
    return Detail::OnCopy(first, [&](auto& list) { ExceptNonAlloc(list, second, equal...); });
}

auto Intersect(const auto& first, const auto& second, auto... equal) {
    return Detail::OnCopy(first, [&](auto& list) { IntersectNonAlloc(list, second, equal...); });
}

auto Union(const auto& first, const auto& second, auto... equal) {
    return Detail::OnCopy(first, [&](auto& list) { UnionNonAlloc(list, second, equal...); });
}

/// Unlike `Skip` and `Take`, it throws when the slice does not lie within the range.
template <class R>
ListOf<R> GetRange(const R& range, int index, int count) {
    if (count == 0)
        return {};
    if (count < 0 || index < 0 || count > std::ranges::ssize(range) - index)
        throw ArgumentError("The slice does not lie within the range.");
    return ListOf<R>(std::ranges::begin(range) + index, std::ranges::begin(range) + index + count);
}

namespace ArrayExtensions {

/// Works both ways: what only `first` has, followed by what only `second` has.
template <class Equal = std::equal_to<>>
auto Except(const auto& first, const auto& second, Equal equal = {}) {
    auto result = OrvaneLinq::Except(first, second, equal);
    std::ranges::copy_if(second, std::back_inserter(result),
                         [&](const auto& y) { return !Detail::IsMatched(y, first, equal); });
    return result;
}

} // namespace ArrayExtensions

/// The elements that are exactly a `T`, or for pointers, that point to one.
template <class T>
std::vector<T> OfType(const auto& range) {
    std::vector<T> results;
    for (const auto& element : range)
        if (std::optional<T> result = Detail::TryCast<T>(element))
            results.push_back(std::move(*result));
    return results;
}

/// Like `OfType`, but a null pointer stays, and any other element that is no `T` throws.
template <class T>
std::vector<T> Cast(const auto& range) {
    return Select(range, [](const auto& element) -> T {
        if (std::optional<T> result = Detail::TryCast<T>(element))
            return std::move(*result);
        if (std::is_constructible_v<bool, T> && IsNull(T()) && IsNull(element))
            return T();
        throw InvalidCastError("An element is not of the type that was asked for.");
    });
}

template <class T>
std::vector<T> OfTypeAsArray(const auto& range) {
    return OfType<T>(range);
}

template <class T>
std::vector<T> CastAsArray(const auto& range) {
    return Cast<T>(range);
}

} // namespace OrvaneLinq
