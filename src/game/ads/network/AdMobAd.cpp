/*
 * Takes one network ad through load, show, close and release while the network may report on any
 * thread. Load requests the ad and polls a shared status each frame; ShowAd passes it to the SDK
 * and keeps the caller's callback until the close. The SDK's handlers hold weak pointers and
 * either set shared flags or post work to the main thread. HandleClose gives the result to the
 * callback, then starts the wait for the paid event that ends in Release.
 */
#include "game/ads/network/AdMobAd.h"

#include "framework/routines/MainThreadDispatcher.h"
#include "framework/routines/RoutineRunner.h"
#include "game/ads/network/AdMobManager.h"
#include "game/ads/network/AdMobUtilities.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/sdks/AdjustManager.h"
#include "platform/Services.h"

#include <atomic>
#include <mutex>

namespace KVB {

using Platform::AdNetwork;

// State shared with the network's handlers, held apart from the ad so that they can reach it
// without keeping the ad alive. The mutex guards the SDK ad and the load status; the atomics need
// no lock, and once set they stay set, so an ad is good for one showing.
struct AdMobAd::Flags {
    std::optional<bool> LoadStatus() {
        const std::scoped_lock lock(mutex);
        return loadStatus;
    }
    // Returns a copy of the pointer, so the SDK ad stays alive for the caller even if Release
    // takes it out meanwhile.
    std::shared_ptr<AdNetwork::Ad> SdkAd() {
        const std::scoped_lock lock(mutex);
        return sdkAd;
    }

    std::mutex mutex;
    std::shared_ptr<AdNetwork::Ad> sdkAd;
    /// Empty while a load runs.
    std::optional<bool> loadStatus;

    std::atomic<bool> shown = false;
    std::atomic<bool> opened = false;
    std::atomic<bool> impressionRecorded = false;
    std::atomic<bool> clicked = false;
    std::atomic<bool> paid = false;
    std::atomic<bool> completed = false;
};

AdMobAd::AdMobAd(AdNetwork::Format format, std::string adUnitId, const DebugTools::DebugUtility& logger)
    : _format(format), _adUnitId(std::move(adUnitId)), _logger(logger), _flags(std::make_shared<Flags>()) {}

AdMobAd::~AdMobAd() {
    if (const auto sdkAd = _flags->SdkAd()) {
        // An empty set of events replaces the handlers first, so that destroying the ad does not
        // report to them.
        sdkAd->Subscribe({});
        sdkAd->Destroy();
    }
}

std::string AdMobAd::AdapterName() const {
    const auto sdkAd = _flags->SdkAd();
    return sdkAd ? AdMobUtilities::TryGetAdapterName(*sdkAd) : std::string(AdMobUtilities::UnknownAdapter);
}

bool AdMobAd::IsLoaded() const {
    const auto sdkAd = _flags->SdkAd();
    return sdkAd && sdkAd->CanShow();
}

bool AdMobAd::IsPaid() const {
    return _flags->paid;
}

void AdMobAd::Release() {
    std::shared_ptr<AdNetwork::Ad> sdkAd;
    {
        // The pointer is taken out under the lock, but the SDK is called outside it. A second
        // Release finds null and has nothing to destroy.
        const std::scoped_lock lock(_flags->mutex);
        sdkAd = std::exchange(_flags->sdkAd, nullptr);
    }
    if (sdkAd) {
        sdkAd->Subscribe({});
        sdkAd->Destroy();
    }
    // An ad released before its close no longer calls back: HandleClose finds the callback empty.
    _callback = nullptr;
}

Routine AdMobAd::LoadAd() {
    return Load(shared_from_this());
}

// Static, with the ad as a parameter, so that the suspended routine itself keeps the ad alive.
Routine AdMobAd::Load(std::shared_ptr<AdMobAd> ad) {
    if (ad->IsLoaded())
        co_return;
    {
        const std::scoped_lock lock(ad->_flags->mutex);
        // Cleared before the request; a false left by an earlier failed load would end the wait
        // below at once.
        ad->_flags->loadStatus.reset();
    }
    // An empty unit is one that the game does not use: it never fills, and that is no news.
    if (ad->_adUnitId.empty()) {
        const std::scoped_lock lock(ad->_flags->mutex);
        ad->_flags->loadStatus = false;
        co_return;
    }
    const std::weak_ptr<AdMobAd> weak = ad;
    Platform::Get<AdNetwork>().Load(ad->_format, ad->_adUnitId,
                                    [weak](std::shared_ptr<AdNetwork::Ad> sdkAd, std::optional<std::string> error) {
                                        if (const auto self = weak.lock())
                                            self->OnLoaded(std::move(sdkAd), error);
                                    });
    while (!ad->_flags->LoadStatus())
        co_yield Engine::NextFrame;
}

void AdMobAd::OnLoaded(std::shared_ptr<AdNetwork::Ad> sdkAd, const std::optional<std::string>& error) {
    if (!sdkAd || error) {
        _logger.LogWarning("OnAdLoaded error:\nReason=" + error.value_or("Unknown reason"));
        const std::scoped_lock lock(_flags->mutex);
        _flags->loadStatus = false;
        return;
    }
    // Subscribed before the ad is published, so whoever sees it loaded can show it with its
    // handlers in place. Pointer and status change under one lock, so the waiting routine sees
    // both together.
    sdkAd->Subscribe(Events());
    const std::scoped_lock lock(_flags->mutex);
    _flags->sdkAd = std::move(sdkAd);
    _flags->loadStatus = true;
}

AdNetwork::Events AdMobAd::Events() {
    const std::weak_ptr<Flags> weakFlags = _flags;
    const std::weak_ptr<AdMobAd> weak = weak_from_this();
    // Builds a handler that raises one flag on whichever thread the event comes:
    // set(&Flags::clicked) makes clicked true.
    const auto set = [weakFlags](std::atomic<bool> Flags::*flag) {
        return [weakFlags, flag] {
            if (const auto flags = weakFlags.lock())
                (*flags).*flag = true;
        };
    };
    const auto close = [weak] {
        MainThreadDispatcher::InvokeOnMainThread([weak] {
            if (const auto self = weak.lock())
                self->HandleClose();
        });
    };
    const bool isRewarded = _format == AdNetwork::Format::Rewarded;
    // Captured apart from the ad, which may be gone when the event comes; the logger must outlive
    // the handlers.
    const DebugTools::DebugUtility& logger = _logger;
    return {
        .opened = set(&Flags::opened),
        .failedToShow =
            [weakFlags, close](const std::string&) {
                // After an opening, the close is still to come.
                if (const auto flags = weakFlags.lock(); flags && !flags->opened)
                    close();
            },
        .closed = close,
        .impressionRecorded = set(&Flags::impressionRecorded),
        .clicked = set(&Flags::clicked),
        .paid =
            [weakFlags, weak, isRewarded, &logger](const std::optional<AdNetwork::AdValue>& value) {
                // Set even when the value is missing, so that the wait before the release still
                // ends.
                if (const auto flags = weakFlags.lock())
                    flags->paid = true;
                if (!value)
                    return logger.LogError("OnAdPaid:\nadValue was null!");
                if (isRewarded)
                    MainThreadDispatcher::InvokeOnMainThread([weak, value = *value] {
                        if (const auto self = weak.lock())
                            self->ReportRevenue(value);
                    });
            },
    };
}

bool AdMobAd::ShowAd(AdShownEventHandler callback) {
    const auto sdkAd = _flags->SdkAd();
    if (!sdkAd || !sdkAd->CanShow() || _flags->shown)
        return false;
    // Callback and flag are set before Show, so a failure reported during the call already finds
    // them. The flag is not taken back, so a second ShowAd returns false.
    _callback = std::move(callback);
    _flags->shown = true;
    const std::weak_ptr<Flags> weakFlags = _flags;
    sdkAd->Show([weakFlags] {
        if (const auto flags = weakFlags.lock())
            flags->completed = true;
    });
    return true;
}

void AdMobAd::HandleClose() {
    // An interstitial has no reward to earn, so its close counts as completed, even after a
    // failure to show; the impression flag tells the two apart. A rewarded video counts only if
    // the function given to Show has run.
    const bool completed = _format == AdNetwork::Format::Interstitial || _flags->completed;
    if (const AdShownEventHandler callback = std::exchange(_callback, nullptr))
        callback(_flags->impressionRecorded, _flags->clicked, completed);
    // The callback may have dropped the owner's last reference, so the routine gets one of its own
    // to keep the ad until its release.
    AdMobManager::RoutineRunner().StartRoutine(AdMobUtilities::ReleaseWhenPaidRoutine(shared_from_this()));
}

void AdMobAd::ReportRevenue(const AdNetwork::AdValue& value) const {
    // The amount is in millionths of the currency unit: 12000 stands for 0.012.
    Analytics::AdMobAdRevenue(value.valueMicros, value.currencyCode, AdMobUtilities::PrecisionName(value.precision));
    AdjustManager::SendAdMobAdRevenueEvent(value.valueMicros, value.currencyCode);
}

} // namespace KVB
