#pragma once

#include "base/Errors.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Engine::Models {

/// A short queue in the order of a comparer, which answers below zero when its first argument goes first.
template <class T>
class PriorityQueue {
public:
    using Comparer = std::function<int(const T&, const T&)>;

    explicit PriorityQueue(Comparer comparer) : _comparer(std::move(comparer)) {}

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    int Count() const { return static_cast<int>(_items.size()); }
    const std::vector<T>& List() const { return _items; }

    /// Sorts the whole queue, since what the elements are compared by may have changed.
    void Enqueue(T value) {
        _items.push_back(std::move(value));
        std::ranges::stable_sort(_items, [this](const T& a, const T& b) { return _comparer(a, b) < 0; });
    }

    T Dequeue() {
        if (_items.empty())
            throw InvalidOperationError("Queue is empty!");
        T first = std::move(_items.front());
        _items.erase(_items.begin());
        return first;
    }

    /// The first equal element, if there is one.
    void Remove(const T& element) {
        if (const auto found = std::ranges::find(_items, element); found != _items.end())
            _items.erase(found);
    }

private:
    Comparer _comparer;
    std::vector<T> _items;
};

} // namespace Engine::Models
