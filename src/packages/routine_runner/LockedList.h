#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace Routines {

/// A list that any thread may add to, and that one thread empties now and then.
template <class T>
class LockedList {
public:
    void Add(T item) {
        const std::scoped_lock lock(_mutex);
        _items.push_back(std::move(item));
    }
    std::vector<T> TakeAll() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_items, {});
    }

private:
    std::mutex _mutex;
    std::vector<T> _items;
};

} // namespace Routines
