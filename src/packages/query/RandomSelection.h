/*
 * Picks, removes and reorders elements by numbers from an `IRandomProvider`. The weighted
 * operations share one index draw, which matches a number between zero and the total weight
 * against a running sum. The index then goes to a plain lookup or to `Pop`, and the weighted
 * shuffle repeats that pop until its copy is empty.
 */
#pragma once

// Picks and shuffles. They draw from the engine's source unless given another.

#include "packages/query/InPlace.h"
#include "packages/query/RandomProvider.h"
#include "packages/query/Searches.h"

namespace OrvaneLinq {
namespace Detail {

/// Of a list that is not empty. The last element also stands in when no weight is hit, as when all are zero.
template <class R>
int DrawWeightedIndex(const R& list, auto& weightSelector, IRandomProvider& random) {
    const auto weightOf = [&](const auto& element) { return static_cast<float>(Call<R>(weightSelector, element)); };
    // Weights 1, 3 and 2 add up to 6, and a draw of 3.5 passes the running sum 1 but not 4, so
    // index 1 wins. The selector runs again in the second pass and must give the same weights.
    const float draw = random.Range(0.0f, Sum(list, weightOf));
    float sum = 0;
    const int index = FindIndex(list, [&](const auto& element) { return draw < (sum += weightOf(element)); });
    return index >= 0 ? index : static_cast<int>(std::ranges::size(list)) - 1;
}

} // namespace Detail

template <class R>
ElementOf<R> PickRandom(const R& list, IRandomProvider& random = EngineRandomProvider::Instance()) {
    if (std::ranges::empty(list))
        return ElementOf<R>();
    return *std::ranges::next(std::ranges::begin(list), random.Range(0, static_cast<int>(std::ranges::distance(list))));
}

template <class R>
ElementOf<R> PickWeightedRandom(const R& list, auto weightSelector,
                                IRandomProvider& random = EngineRandomProvider::Instance()) {
    if (std::ranges::empty(list))
        return ElementOf<R>();
    return std::ranges::begin(list)[Detail::DrawWeightedIndex(list, weightSelector, random)];
}

auto PopRandom(auto& list, IRandomProvider& random = EngineRandomProvider::Instance()) {
    return Pop(list, random.Range(0, static_cast<int>(list.size())));
}

auto PopWeightedRandom(auto& list, auto weightSelector, IRandomProvider& random = EngineRandomProvider::Instance()) {
    // The index -1 makes `Pop` return a default element, since a weighted draw needs at least one
    // element.
    return Pop(list, list.empty() ? -1 : Detail::DrawWeightedIndex(list, weightSelector, random));
}

auto& ShuffleNonAlloc(auto& list, IRandomProvider& random = EngineRandomProvider::Instance()) {
    const auto first = std::ranges::begin(list);
    // Positions from `n` on are settled. The draw includes `n - 1` itself, so an element may stay
    // where it is.
    for (int n = static_cast<int>(std::ranges::size(list)); n > 1; --n)
        std::ranges::iter_swap(first + random.Range(0, n), first + (n - 1));
    return list;
}

auto Shuffle(const auto& range, IRandomProvider& random = EngineRandomProvider::Instance()) {
    auto list = ToList(range);
    ShuffleNonAlloc(list, random);
    return list;
}

/// Heavier elements tend to come first.
auto WeightedShuffle(const auto& range, auto weightSelector,
                     IRandomProvider& random = EngineRandomProvider::Instance()) {
    auto remaining = ToList(range);
    decltype(remaining) shuffled;
    shuffled.reserve(remaining.size());
    // Each round adds up the weights of what is left, so the time grows with the square of the
    // length.
    while (!remaining.empty())
        shuffled.push_back(PopWeightedRandom(remaining, weightSelector, random));
    return shuffled;
}

} // namespace OrvaneLinq
