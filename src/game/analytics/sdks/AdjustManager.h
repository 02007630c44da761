#pragma once

#include "base/save/SaveValue.h"
#include "engine/routines/Routine.h"

/// Tells the attribution service what ads earn, and the analytics what it knows of the player's origin. The SDK starts
/// on first use.
namespace KVB::AdjustManager {

bool IsStub();

/// The SDK starts by itself, and the service is told of none of the game's events.
inline void Initialize() {}
inline void LogEvent(std::string_view /*eventName*/, const Save::Dictionary& /*parameters*/) {}

/// In millionths of the currency.
void SendAdMobAdRevenueEvent(std::int64_t valueMicros, const std::string& currencyCode);
/// Waits for the SDK's answers, ever more patiently, and sets them as properties.
Routine SetAdjustUserPropertiesRoutine();

} // namespace KVB::AdjustManager
