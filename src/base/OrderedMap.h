#pragma once

#include "base/Errors.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A hash map that iterates in the order in which its keys were first added.
///
/// The entries lie in one array, so adding or removing invalidates references to them, and removing takes linear time.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    /// What keys are looked up by: text keys need no copy.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool Contains(KeyView key) const { return IndexOf(key) != None; }
    /// Null when the key is missing.
    const Value* Find(KeyView key) const {
        const std::size_t index = IndexOf(key);
        return index == None ? nullptr : &_entries[index].second;
    }
    Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value& At(KeyView key) const {
        if (const Value* value = Find(key))
            return *value;
        throw KeyNotFoundError("The given key was not present in the dictionary.");
    }
    Value& At(KeyView key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    /// Adds a default value when the key is missing.
    Value& operator[](KeyView key) {
        Value* value = Find(key);
        return value ? *value : Append(Key(key), Value());
    }

    /// A key that is there keeps its place.
    void Set(KeyView key, Value value) {
        if (Value* existing = Find(key))
            *existing = std::move(value);
        else
            Append(Key(key), std::move(value));
    }
    /// Changes nothing, and answers false, when the key is there.
    bool TryAdd(KeyView key, Value value) {
        if (Contains(key))
            return false;
        Append(Key(key), std::move(value));
        return true;
    }
    void Add(KeyView key, Value value) {
        if (Contains(key))
            throw ArgumentError("An item with the same key has already been added.");
        Append(Key(key), std::move(value));
    }

    bool Remove(KeyView key) {
        const std::size_t index = IndexOf(key);
        if (index == None)
            return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
        Reindex();
        return true;
    }
    /// Takes a test of an entry, and tells how many went.
    template <class Predicate>
    std::size_t RemoveIf(Predicate predicate) {
        const std::size_t count = std::erase_if(_entries, predicate);
        Reindex();
        return count;
    }
    void Clear() {
        _entries.clear();
        _slots.clear();
    }
    void Reserve(std::size_t count) { _entries.reserve(count); }

    /// The same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._entries == b._entries; }

private:
    static constexpr std::size_t None = ~std::size_t{0};
    /// Up to this size a scan beats hashing, and most maps are no larger.
    static constexpr std::size_t SmallSize = 12;

    std::size_t IndexOf(KeyView key) const {
        if (!_slots.empty())
            return std::size_t{_slots[SlotOf(key)]} - 1;
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].first == key)
                return i;
        return None;
    }

    /// The slot that holds the key, or the free one where it would go.
    std::size_t SlotOf(KeyView key) const {
        const std::size_t hash = std::hash<std::remove_cvref_t<KeyView>>()(key) * 0x9E3779B97F4A7C15 >> 32;
        std::size_t slot = hash & (_slots.size() - 1);
        while (_slots[slot] != 0 && !(_entries[_slots[slot] - 1].first == key))
            slot = (slot + 1) & (_slots.size() - 1);
        return slot;
    }

    Value& Append(Key&& key, Value&& value) {
        _entries.emplace_back(std::move(key), std::move(value));
        if (_entries.size() * 2 > _slots.size())
            Reindex();
        else
            _slots[SlotOf(_entries.back().first)] = static_cast<std::uint32_t>(_entries.size());
        return _entries.back().second;
    }

    void Reindex() {
        if (_entries.size() <= SmallSize)
            return _slots.clear();
        _slots.assign(std::bit_ceil(_entries.capacity() * 2), 0);
        for (std::size_t i = 0; i < _entries.size(); ++i)
            _slots[SlotOf(_entries[i].first)] = static_cast<std::uint32_t>(i + 1);
    }

    std::vector<value_type> _entries;
    /// An open-addressed table of entry numbers, counted from 1.
    std::vector<std::uint32_t> _slots;
};
