#pragma once

#include <functional>

namespace Platform {

/// The store's own way of letting the player rate the game without leaving it.
class StoreReview {
public:
    enum class Result { NoError, StoreNotFound, Failed };
    /// What the store hands out for one review.
    struct Ticket {
        int id = 0;
    };

    virtual ~StoreReview() = default;

    /// Where it is false, the others throw.
    virtual bool IsAvailable() const = 0;
    /// The answer comes in a later frame.
    virtual void RequestReviewFlow(std::function<void(Result, Ticket)> done) = 0;
    virtual void LaunchReviewFlow(Ticket ticket, std::function<void(Result)> done) = 0;
};

} // namespace Platform
