#pragma once

// Queries that make, search or change a dictionary: an `OrderedMap` or a standard map. Adding never overwrites: a key
// that is there already throws. `Count`, `Exists`, `Find`, `Select` and `ToList` work on dictionaries as on lists.

#include "packages/query/Queries.h"

namespace OrvaneLinq {
namespace Detail {

template <Dictionary D>
void AddEntry(D& dictionary, typename D::key_type key, typename D::mapped_type value) {
    if constexpr (requires { dictionary.Add(key, std::move(value)); })
        dictionary.Add(key, std::move(value));
    else if (!dictionary.try_emplace(std::move(key), std::move(value)).second)
        throw ArgumentError("An item with the same key has already been added.");
}

} // namespace Detail

template <class R, class KeySelector, class ValueSelector>
auto ToDictionary(const R& range, KeySelector keySelector, ValueSelector valueSelector) {
    OrderedMap<Detail::ResultOf<R, KeySelector>, Detail::ResultOf<R, ValueSelector>> dictionary;
    for (const auto& element : range) {
        const auto key = Detail::Call<R>(keySelector, element);
        dictionary.Add(key, Detail::Call<R>(valueSelector, element));
    }
    return dictionary;
}

template <Dictionary D>
auto ToDictionary(const D& dictionary) {
    return ToDictionary(dictionary, &D::value_type::first, &D::value_type::second);
}

auto Select(const Dictionary auto& dictionary, auto keySelector, auto valueSelector) {
    return ToDictionary(dictionary, keySelector, valueSelector);
}

/// The groups come in the order in which their keys first occur.
template <class R, class GetKey>
auto GroupBy(const R& range, GetKey getKey) {
    OrderedMap<Detail::ResultOf<R, GetKey>, ListOf<R>> groups;
    for (const auto& element : range)
        groups[Detail::Call<R>(getKey, element)].push_back(element);
    return groups;
}

template <Dictionary D>
D FindAll(const D& dictionary, auto predicate) {
    D found;
    for (const auto& entry : dictionary)
        if (Detail::Call<D>(predicate, entry))
            found[entry.first] = entry.second;
    return found;
}

auto Where(const Dictionary auto& dictionary, auto predicate) {
    return FindAll(dictionary, predicate);
}

template <Dictionary D>
auto FindAllKeys(const D& dictionary, auto predicate) {
    return Select(FindAll(dictionary, predicate), &D::value_type::first);
}

template <Dictionary D>
auto FindAllValues(const D& dictionary, auto predicate) {
    return Select(FindAll(dictionary, predicate), &D::value_type::second);
}

auto FindKey(const Dictionary auto& dictionary, auto predicate) {
    return Find(dictionary, predicate).first;
}

auto FindValue(const Dictionary auto& dictionary, auto predicate) {
    return Find(dictionary, predicate).second;
}

/// The key of the first entry with that value.
template <Dictionary D>
std::optional<typename D::key_type> TryGetKey(const D& dictionary, const typename D::mapped_type& value) {
    const auto found = std::ranges::find(dictionary, value, &D::value_type::second);
    return found != dictionary.end() ? std::optional(found->first) : std::nullopt;
}

template <Dictionary D>
auto GetKey(const D& dictionary, const typename D::mapped_type& value) {
    return TryGetKey(dictionary, value).value_or(typename D::key_type());
}

/// The value under a key, which is made first if there is none.
template <Dictionary D>
auto& Get(D& dictionary, const typename D::key_type& key, auto createValue) {
    if constexpr (requires { dictionary.Find(key); }) {
        if (auto* value = dictionary.Find(key))
            return *value;
    } else if (const auto found = dictionary.find(key); found != dictionary.end()) {
        return found->second;
    }
    return dictionary[key] = createValue();
}

template <Dictionary D>
auto& Get(D& dictionary, const typename D::key_type& key) {
    return dictionary[key];
}

/// `predicate` sees the whole dictionary unchanged, and if it throws nothing is removed.
template <Dictionary D>
D& WhereNonAlloc(D& dictionary, auto predicate) {
    return dictionary = FindAll(dictionary, predicate);
}

template <Dictionary D>
D& RemoveAll(D& dictionary, auto predicate) {
    return WhereNonAlloc(dictionary,
                         [&](const typename D::value_type& entry) { return !Detail::Call<D>(predicate, entry); });
}

template <Dictionary D>
D& AddRange(D& destination, const Dictionary auto& source) {
    for (const auto& [key, value] : source)
        Detail::AddEntry(destination, key, value);
    return destination;
}

template <Dictionary D>
D& AddIfKeyNotNull(D& dictionary, typename D::key_type key, typename D::mapped_type value) {
    if (!IsNull(key))
        Detail::AddEntry(dictionary, std::move(key), std::move(value));
    return dictionary;
}

template <Dictionary D>
D& AddIfValueNotNull(D& dictionary, typename D::key_type key, typename D::mapped_type value) {
    if (!IsNull(value))
        Detail::AddEntry(dictionary, std::move(key), std::move(value));
    return dictionary;
}

/// For a dictionary of lists: appends to the list under a key, and gives that list.
template <Dictionary D>
auto& Add(D& dictionary, const typename D::key_type& key, ElementOf<typename D::mapped_type> value) {
    return Append(dictionary[key], std::move(value));
}

template <class Key, class Value>
void Deconstruct(const std::pair<Key, Value>& entry, std::remove_const_t<Key>& key, Value& value) {
    key = entry.first;
    value = entry.second;
}

} // namespace OrvaneLinq
