#pragma once

#include "base/Delegate.h"
#include "base/Errors.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

/// Delivers messages to those who subscribed to their type, so that neither side knows the other.
///
/// The type is the one that the caller names, not the message's own. A message goes to the subscribers of that moment,
/// in the order in which they came. An exception ends the delivery and reaches the publisher.
class EventDispatcher {
public:
    template <class T>
    using Callback = Delegate<void(const T&)>;

    /// Throws, and changes nothing, when an equal callback is subscribed already.
    template <class T>
    void Subscribe(Callback<T> callback) {
        Callbacks<T>& callbacks = CallbacksOf<T>();
        if (std::ranges::find(callbacks, callback) != callbacks.end())
            throw ArgumentError("An item with the same key has already been added.");
        if (callbacks.size() == callbacks.capacity())
            std::erase_if(callbacks, [](const Callback<T>& other) { return !other.IsAlive(); });
        callbacks.push_back(std::move(callback));
    }

    template <class T>
    void Unsubscribe(const Callback<T>& callback) {
        std::erase(CallbacksOf<T>(), callback);
    }

    template <class T>
    void Invoke(const T& message) {
        for (const Callback<T>& callback : Callbacks<T>(CallbacksOf<T>()))
            callback(message);
    }

private:
    template <class T>
    using Callbacks = std::vector<Callback<T>>;

    template <class T>
    Callbacks<T>& CallbacksOf() {
        std::shared_ptr<void>& callbacks = _callbacks[typeid(T)];
        if (!callbacks)
            callbacks = std::make_shared<Callbacks<T>>();
        return *static_cast<Callbacks<T>*>(callbacks.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _callbacks;
};
