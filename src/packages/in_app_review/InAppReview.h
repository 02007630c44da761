#pragma once

#include "base/Delegate.h"
#include "packages/debug_tools/DebugUtility.h"
#include "platform/services/StoreReview.h"

#include <optional>

/// Lets the player rate the game: in the store's own review where it has one, else on the game's store page.
namespace Orvane::InAppReview {

using PrepareForReviewDelegate = std::function<void(bool)>;
using OpenReviewDelegate = std::function<void(bool)>;

/// A store's review service.
class IStoreReviewBinding {
public:
    virtual ~IStoreReviewBinding() = default;
    virtual void PrepareForReview(PrepareForReviewDelegate callback) = 0;
    virtual void OpenAppReview(OpenReviewDelegate callback) = 0;
};

/// Over the platform's review service: a ticket first, then one review with it. It answers in a later frame.
class GooglePlayReviewBinding final : public IStoreReviewBinding {
public:
    void PrepareForReview(PrepareForReviewDelegate callback) override;
    void OpenAppReview(OpenReviewDelegate callback) override;

private:
    /// Whether the result is a success, having logged it otherwise.
    static bool Evaluate(Platform::StoreReview::Result result, std::string_view message);

    std::optional<Platform::StoreReview::Ticket> _playReviewInfo;
    bool _reviewRoutineActive = false;
};

namespace InAppReview {

inline constexpr DebugTools::DebugUtility DebugUtility("InAppReview");

void RateThisApp(const std::string& appIdentifier);
void FallbackRateThisApp(const std::string& appIdentifier);

} // namespace InAppReview
} // namespace Orvane::InAppReview
