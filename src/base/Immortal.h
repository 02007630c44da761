#pragma once

#include <cstddef>
#include <new>
#include <utility>

/// A static that is never destroyed, for state that other statics may still use while the process exits.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) : _value(new (_storage) T(std::forward<Args>(args)...)) {}
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;

    T& operator*() const { return *_value; }
    T* operator->() const { return _value; }

private:
    alignas(T) std::byte _storage[sizeof(T)];
    T* _value;
};
