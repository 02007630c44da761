/*
 * Asks for a rating through the store's review service and falls back to the native rating call
 * when that fails. `RateThisApp` chains the steps by callbacks: preparing obtains a ticket,
 * opening spends it, and a false from either leads to the fallback. The binding keeps the ticket
 * and a flag for a running request between these calls.
 */
#include "packages/in_app_review/InAppReview.h"

#include "base/Immortal.h"
#include "packages/native_bindings/NativeBindings.h"
#include "platform/Services.h"

#include <fmt/format.h>

namespace Orvane::InAppReview {
namespace {

using Platform::StoreReview;

StoreReview& Service() {
    return Platform::Get<StoreReview>();
}

/// Null where the platform has no review of its own.
IStoreReviewBinding* StoreReviewBinding() {
    // Availability is asked once, at the first call, and the outcome is kept. The callbacks below
    // hold the bare pointer, so the binding has to outlive them.
    static Immortal<std::unique_ptr<IStoreReviewBinding>> binding(
        Service().IsAvailable() ? std::make_unique<GooglePlayReviewBinding>() : nullptr);
    return binding->get();
}

} // namespace

bool GooglePlayReviewBinding::Evaluate(StoreReview::Result result, std::string_view message) {
    if (result == StoreReview::Result::NoError)
        return true;
    // A missing store is only a warning; other failures are logged as errors.
    if (result == StoreReview::Result::StoreNotFound)
        InAppReview::DebugUtility.LogWarning(fmt::format("{}: {}", message, "PlayStoreNotFound"));
    else
        InAppReview::DebugUtility.LogError(fmt::format("{}: {}", message, "Failed"));
    return false;
}

void GooglePlayReviewBinding::PrepareForReview(PrepareForReviewDelegate callback) {
    // A ticket that is still unused is reused without a new request.
    if (_playReviewInfo)
        return callback(true);
    // While a request or a review is running, a further call is dropped and its callback is not
    // called.
    if (_reviewRoutineActive)
        return;
    try {
        _reviewRoutineActive = true;
        Service().RequestReviewFlow([this, callback](StoreReview::Result result, StoreReview::Ticket ticket) {
            // The flag and the ticket are settled before the callback runs, because `RateThisApp`
            // opens the review from inside it, and that needs the ticket and sets the flag again.
            _reviewRoutineActive = false;
            const bool success = Evaluate(result, "Request review flow failed");
            if (success)
                _playReviewInfo = ticket;
            callback(success);
        });
    } catch (const std::exception& error) {
        // Without this reset, one exception would make later calls return early at the check
        // above.
        _reviewRoutineActive = false;
        InAppReview::DebugUtility.LogError(fmt::format("Failed to {}:\n{}", "RequestReviewFlow", error.what()));
        callback(false);
    }
}

void GooglePlayReviewBinding::OpenAppReview(OpenReviewDelegate callback) {
    if (!_playReviewInfo)
        return callback(false);
    try {
        _reviewRoutineActive = true;
        Service().LaunchReviewFlow(*_playReviewInfo, [this, callback](StoreReview::Result result) {
            _reviewRoutineActive = false;
            // A ticket serves one review.
            _playReviewInfo.reset();
            callback(Evaluate(result, "Launch review flow failed"));
        });
    } catch (const std::exception& error) {
        // The ticket stays here, unlike after an answer, so the next attempt can skip the request.
        _reviewRoutineActive = false;
        InAppReview::DebugUtility.LogError(fmt::format("Failed to {}:\n{}", "LaunchReviewFlow", error.what()));
        callback(false);
    }
}

void InAppReview::RateThisApp(const std::string& appIdentifier) {
    IStoreReviewBinding* binding = StoreReviewBinding();
    if (!binding)
        return FallbackRateThisApp(appIdentifier);
    binding->PrepareForReview([binding, appIdentifier](bool prepared) {
        // The player still gets a way to rate when no ticket could be had.
        if (!prepared)
            return FallbackRateThisApp(appIdentifier);
        binding->OpenAppReview([appIdentifier](bool opened) {
            if (!opened)
                FallbackRateThisApp(appIdentifier);
        });
    });
}

void InAppReview::FallbackRateThisApp(const std::string& appIdentifier) {
    OrvaneNativeBindings::NativeBindings::Instance().RateThisApp(appIdentifier);
}

} // namespace Orvane::InAppReview
