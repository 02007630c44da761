#pragma once

#include "engine/routines/Routine.h"

#include <string>

/// Tells the attribution service what ads earn, and the analytics what it knows of the player's origin. The SDK starts
/// on first use.
namespace KVB::AdjustManager {

bool IsStub();

/// In millionths of the currency.
void SendAdMobAdRevenueEvent(std::int64_t valueMicros, const std::string& currencyCode);
/// Waits for the SDK's answers, ever more patiently, and sets them as properties.
Routine SetAdjustUserPropertiesRoutine();

} // namespace KVB::AdjustManager
