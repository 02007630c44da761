#pragma once

#include "base/Errors.h"
#include "base/Event.h"

namespace Engine::Models {

/// A list that reports its changes.
template <class T>
class ObservableList {
public:
    /// After the element at that index was replaced.
    Event<int> Changed;
    /// After every operation that may add or remove elements, whether or not it did.
    Event<> Updated;

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    int Count() const { return static_cast<int>(_items.size()); }
    const T& operator[](int index) const { return _items.at(static_cast<std::size_t>(index)); }
    const std::vector<T>& Items() const { return _items; }

    void Set(int index, T item) {
        _items.at(static_cast<std::size_t>(index)) = std::move(item);
        FireChanged(index);
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void AddRange(const std::vector<T>& items) { InsertRange(Count(), items); }
    void Insert(int index, T item) {
        _items.insert(PositionOf(index), std::move(item));
        FireUpdated();
    }
    void InsertRange(int index, std::vector<T> items) {
        _items.insert(PositionOf(index), std::move_iterator(items.begin()), std::move_iterator(items.end()));
        FireUpdated();
    }

    /// The first equal element, if there is one.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(_items, item);
        const bool isFound = found != _items.end();
        if (isFound)
            _items.erase(found);
        FireUpdated();
        return isFound;
    }
    void RemoveRange(int index, int count) {
        if (count < 0 || count > _items.end() - PositionOf(index))
            throw ArgumentError("The range does not lie within the list.");
        _items.erase(PositionOf(index), PositionOf(index + count));
        FireUpdated();
    }
    int RemoveAll(auto predicate) {
        const auto count = std::erase_if(_items, predicate);
        FireUpdated();
        return static_cast<int>(count);
    }
    void Clear() { RemoveRange(0, Count()); }

    /// For a change inside an element, which the list cannot see.
    void FireChanged(int index) const { Changed(index); }
    void FireUpdated() const { Updated(); }

private:
    auto PositionOf(int index) {
        if (index < 0 || index > Count())
            throw ArgumentError("The index does not lie within the list.");
        return _items.begin() + index;
    }

    std::vector<T> _items;
};

} // namespace Engine::Models
