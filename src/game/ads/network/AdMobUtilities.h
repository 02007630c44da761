#pragma once

#include "engine/routines/Routine.h"
#include "platform/services/AdNetwork.h"

#include <memory>

namespace KVB {
class IAdMobAd;
}

/// Helpers around the ad network's ads, and texts that describe what it reports.
namespace KVB::AdMobUtilities {

inline constexpr std::string_view UnknownAdapter = "unknown_adapter";
/// How long a used ad may wait for its paid event before it is released without one, in real seconds.
inline constexpr double PaidEventPatienceSeconds = 600;

/// Releases the ad once the network has said what it earned: the event may come after the close.
Routine ReleaseWhenPaidRoutine(std::shared_ptr<IAdMobAd> ad);

/// "unknown_adapter" when the network cannot say, with the reason in the log.
std::string TryGetAdapterName(const Platform::AdNetwork::Ad& ad);
/// For diagnosis. Empty when the network cannot say, with the reason in the log.
std::string TryGetAdSourceName(const Platform::AdNetwork::Ad& ad);

/// "Unknown", "Estimated", "PublisherProvided" or "Precise".
std::string_view PrecisionName(Platform::AdNetwork::Precision precision);

std::string DescribeError(int code, std::string_view message, std::string_view domain);
std::string DescribeValue(const Platform::AdNetwork::AdValue& value);
std::string DescribeReward(std::string_view type, double amount);

} // namespace KVB::AdMobUtilities
