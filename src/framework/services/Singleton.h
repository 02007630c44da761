#pragma once

#include "base/Errors.h"
#include "base/TypeName.h"

namespace TALMOEngine {

/// Base of a plain object that is made on first use and lives as long as the process. A class with a private
/// constructor says `friend Singleton;`.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// When the constructor throws, the next call tries again.
    static T& Instance() {
        alignas(T) static std::byte storage[sizeof(T)];
        if (!_instance) {
            try {
                _instance = new (storage) T();
            } catch (const std::exception& error) {
                throw Error("Exception in initializer: " + TypeName<T>() + "\n" + Describe(error));
            }
        }
        return *_instance;
    }
    static bool IsAvailable() { return _instance != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* _instance = nullptr;
};

} // namespace TALMOEngine
