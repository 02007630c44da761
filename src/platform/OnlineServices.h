#pragma once

#include <future>
#include <string>

namespace Platform {

/// What a platform wants started before its online services are used.
class OnlineServices {
public:
    virtual ~OnlineServices() = default;

    virtual bool IsUninitialized() const = 0;
    /// A failure is the task's exception; a task that is given up breaks its promise.
    virtual std::shared_future<void> Initialize(const std::string& environment) = 0;
};

} // namespace Platform
