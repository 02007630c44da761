/*
 * Releases used ads after a limited wait for their paid event, and turns what the network reports
 * into text. The lookups that ask an ad for a name catch its exceptions, log them and return a
 * fallback, so their callers need no handling of their own.
 */
#include "game/ads/network/AdMobUtilities.h"

#include "base/Errors.h"
#include "engine/Time.h"
#include "game/ads/network/AdMobAd.h"
#include "game/ads/network/AdMobManager.h"

#include <array>

namespace KVB::AdMobUtilities {

Routine ReleaseWhenPaidRoutine(std::shared_ptr<IAdMobAd> ad) {
    // Unscaled time keeps a changed game speed from stretching the wait. An ad that starts waiting
    // at 1000 seconds is released at the first frame from 1600 on, if no paid event comes sooner.
    const double deadline = Engine::Time::UnscaledNow() + PaidEventPatienceSeconds;
    while (!ad->IsPaid() && Engine::Time::UnscaledNow() < deadline)
        co_yield Engine::NextFrame;
    ad->Release();
}

std::string TryGetAdapterName(const Platform::AdNetwork::Ad& ad) {
    try {
        std::string name = ad.AdapterClassName();
        // An empty name and an exception give the caller the same answer.
        return name.empty() ? std::string(UnknownAdapter) : name;
    } catch (const std::exception& error) {
        AdMobManager::DebugUtility.LogError(fmt::format("{}: {}", "TryGetAdapterName", Describe(error)));
        return std::string(UnknownAdapter);
    }
}

std::string TryGetAdSourceName(const Platform::AdNetwork::Ad& ad) {
    try {
        return ad.AdSourceName();
    } catch (const std::exception& error) {
        AdMobManager::DebugUtility.LogError(fmt::format("{}: {}", "TryGetAdSource", Describe(error)));
        return {};
    }
}

std::string DescribeError(int code, std::string_view message, std::string_view domain) {
    return fmt::format("Code={}\nMessage={}\nDomain={}", code, message, domain);
}

std::string_view PrecisionName(Platform::AdNetwork::Precision precision) {
    // The order must match the enum's values, as the value is the index: 1 gives "Estimated".
    // Beyond 3, at() throws.
    constexpr std::array<std::string_view, 4> Names{"Unknown", "Estimated", "PublisherProvided", "Precise"};
    return Names.at(static_cast<std::size_t>(precision));
}

std::string DescribeValue(const Platform::AdNetwork::AdValue& value) {
    return fmt::format("CurrencyCode={}\nValue={}\nPrecision={}", value.currencyCode, value.valueMicros,
                       PrecisionName(value.precision));
}

std::string DescribeReward(std::string_view type, double amount) {
    return fmt::format("Type={}\nAmount={}", type, amount);
}

} // namespace KVB::AdMobUtilities
