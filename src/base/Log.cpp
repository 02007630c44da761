/*
 * Passes each entry to the listeners in the order they were added, on the writing thread and under
 * one lock. Exceptions become entries too, including those that listeners throw.
 */
#include "base/Log.h"

#include "base/Errors.h"
#include "base/Immortal.h"
#include "base/TypeName.h"

#include <mutex>
#include <vector>

namespace Log {
namespace {

struct Subscriber {
    Listener listener;
    bool isRunning = false;
};

struct Subscribers {
    // Recursive, because a listener may write, add or remove listeners while `Write` holds the
    // lock.
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<Subscriber>> all;
};

Subscribers& TheSubscribers() {
    static Immortal<Subscribers> subscribers;
    return *subscribers;
}

} // namespace

void AddListener(Listener listener) {
    const std::scoped_lock lock(TheSubscribers().mutex);
    TheSubscribers().all.push_back(std::make_shared<Subscriber>(Subscriber{std::move(listener)}));
}

void RemoveListener(const Listener& listener) {
    const std::scoped_lock lock(TheSubscribers().mutex);
    std::erase_if(TheSubscribers().all, [&](const auto& subscriber) { return subscriber->listener == listener; });
}

std::string_view NameOf(Level level) {
    switch (level) {
    case Level::Error: return "Error";
    case Level::Assert: return "Assert";
    case Level::Warning: return "Warning";
    case Level::Info: return "Info";
    case Level::Exception: return "Exception";
    }
    return "Error";
}

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(TheSubscribers().mutex);
    // Walks a copy, so listeners may change the list meanwhile; one removed during the walk stays
    // alive and still gets this entry.
    for (const auto& subscriber : std::vector(TheSubscribers().all)) {
        if (subscriber->isRunning)
            continue;
        // If the listener throws, `Guard` writes again while this flag is set: the other listeners
        // hear of the failure, and the failing one is not re-entered.
        subscriber->isRunning = true;
        Guard([&] { subscriber->listener({level, text}); });
        subscriber->isRunning = false;
    }
}

void Exception(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Write(Level::Exception, fmt::format("{}: {}", TypeName(typeid(error)), Describe(error)));
    } catch (...) {
        Write(Level::Exception, "An exception of an unknown type was thrown.");
    }
}

} // namespace Log
