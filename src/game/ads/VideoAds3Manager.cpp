/*
 * Offers rewarded videos whose readiness depends on the waterfall alone. Pool changes are passed
 * on as they come. In addition, the end of each shown video starts a check that repeats every 30
 * seconds until another is ready.
 */
#include "game/ads/VideoAds3Manager.h"

#include "framework/routines/ActionInvoker.h"
#include "game/ads/AdProviderPool.h"

#include <array>

namespace KVB {

namespace ActionInvoker = Extensions::ActionInvoker;

bool VideoAds3Manager::ShowAd(Callback callback) {
    if (!IsReady())
        return false;
    return _waterfall->ShowAd(Bind(this, [this, callback](bool success, bool clicked) {
        // Drops a check still pending from an earlier video; otherwise two chains of rechecks
        // would run side by side.
        ActionInvoker::CancelInvoke(*this, Bind(this, &VideoAds3Manager::Recheck));
        // Comes before the caller's callback, so listeners learn of a video that is already ready
        // first.
        Recheck();
        if (callback)
            callback(success, clicked);
    }));
}

bool VideoAds3Manager::IsReady() const {
    return _waterfall && _waterfall->IsReady();
}

void VideoAds3Manager::OnCreate() {
    SingletonComponent::OnCreate();
    if (IsValidNewInstance()) {
        constexpr std::array Sequence{AdProviderType::AdMobVideo};
        _waterfall = std::make_unique<AdWaterfall>(Sequence);
    }
    // A rejected duplicate subscribes too, but its null waterfall makes the handler do nothing.
    if (AdProviderPool* pool = AdProviderPool::InstanceIfAvailable())
        pool->AdAvailabilityChangedEvent += Bind(this, &VideoAds3Manager::OnAdAvailabilityChanged);
}

void VideoAds3Manager::OnDestroy() {
    if (AdProviderPool* pool = AdProviderPool::InstanceIfAvailable())
        pool->AdAvailabilityChangedEvent -= Bind(this, &VideoAds3Manager::OnAdAvailabilityChanged);
    ActionInvoker::CancelInvoke(*this, Bind(this, &VideoAds3Manager::Recheck));
    SingletonComponent::OnDestroy();
}

void VideoAds3Manager::OnAdAvailabilityChanged(AdProviderType providerType) {
    if (_waterfall && _waterfall->ContainsAdProvider(providerType))
        AvailabilityChangedEvent();
}

// The chain ends with the first ready answer, and only another shown video starts it again.
void VideoAds3Manager::Recheck() {
    if (IsReady())
        AvailabilityChangedEvent();
    else
        ActionInvoker::Invoke(*this, Bind(this, &VideoAds3Manager::Recheck),
                              ProviderAvailabilityValidationDelayInSeconds);
}

} // namespace KVB
