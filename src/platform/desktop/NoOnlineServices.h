#pragma once

#include "platform/OnlineServices.h"
#include "platform/Services.h"

namespace Platform {

/// A desktop has nothing to start, and is ready by the next frame.
class NoOnlineServices final : public OnlineServices {
public:
    bool IsUninitialized() const override { return _isUninitialized; }

    std::shared_future<void> Initialize(const std::string&) override {
        _isUninitialized = false;
        const auto ready = std::make_shared<std::promise<void>>();
        AnswerLater([ready] { ready->set_value(); });
        return ready->get_future();
    }

private:
    bool _isUninitialized = true;
};

} // namespace Platform
