#pragma once

#include "base/Delegate.h"
#include "base/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

/// Ends a subscription when it goes out of scope. It may outlive the event.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(Action cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, {})) {}
    Subscription& operator=(Subscription other) noexcept {
        std::swap(_cancel, other._cancel);
        return *this;
    }
    ~Subscription() { Cancel(); }

    void Cancel() { std::exchange(_cancel, {})(); }

private:
    Action _cancel;
};

/// A list of handlers, called in the order in which they subscribed.
///
/// Raising works on the list as it was at that moment, so handlers may subscribe, unsubscribe, raise again or destroy
/// the event. Handlers whose owner is gone are skipped. An exception ends only the handler that threw it, and is
/// logged.
template <class... Args>
class Event : public Tracked {
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribing twice delivers twice.
    void operator+=(Handler handler) {
        if (!handler)
            return;
        Handlers& handlers = Edit();
        // Owners need not unsubscribe, so the dead are swept out before the list grows.
        if (handlers.size() == handlers.capacity())
            std::erase_if(handlers, [](const Handler& other) { return !other.IsAlive(); });
        handlers.push_back(std::move(handler));
    }

    /// Removes the latest equal subscription, if there is one.
    void operator-=(const Handler& handler) {
        if (!_handlers)
            return;
        Handlers& handlers = Edit();
        if (const auto found = std::find(handlers.rbegin(), handlers.rend(), handler); found != handlers.rend())
            handlers.erase(std::next(found).base());
    }

    /// Subscribes for as long as the result is kept.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        *this += handler;
        return Subscription(Bind(this, [this, handler] { *this -= handler; }));
    }

    void operator()(Args... args) const {
        const std::shared_ptr<const Handlers> snapshot = _handlers;
        if (snapshot)
            for (const Handler& handler : *snapshot)
                Log::Guard([&] { handler(args...); });
    }

    bool Contains(const Handler& handler) const { return _handlers && std::ranges::count(*_handlers, handler) > 0; }
    bool HasHandlers() const { return _handlers && std::ranges::any_of(*_handlers, &Handler::IsAlive); }
    void Clear() { _handlers.reset(); }

private:
    using Handlers = std::vector<Handler>;

    /// Copies the list only while a raise still reads it.
    Handlers& Edit() {
        if (!_handlers)
            _handlers = std::make_shared<Handlers>();
        else if (_handlers.use_count() > 1)
            _handlers = std::make_shared<Handlers>(*_handlers);
        return *_handlers;
    }

    std::shared_ptr<Handlers> _handlers;
};
