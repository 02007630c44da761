/*
 * Forwards static calls to one dispatcher shared by the whole process, so a sender and its
 * listeners need to agree only on the message type.
 */
#pragma once

#include "base/Immortal.h"
#include "framework/events/EventDispatcher.h"

/// The process-wide message bus: `GameEvents::Subscribe<Storm>(Bind(this, &Ferry::OnStorm))`.
class GameEvents {
public:
    template <class T>
    static void Subscribe(EventDispatcher::Callback<T> callback) {
        Dispatcher().Subscribe<T>(std::move(callback));
    }
    template <class T>
    static void Unsubscribe(const EventDispatcher::Callback<T>& callback) {
        Dispatcher().Unsubscribe<T>(callback);
    }
    template <class T>
    static void Invoke(const T& message) {
        Dispatcher().Invoke<T>(message);
    }

private:
    static EventDispatcher& Dispatcher() {
        // Built by the first call, so even another static object's constructor can subscribe.
        static Immortal<EventDispatcher> dispatcher;
        return *dispatcher;
    }
};
