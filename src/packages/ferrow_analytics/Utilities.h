#pragma once

// What the parts of the analytics library have in common.

#include "packages/debug_tools/DebugUtility.h"

#include <filesystem>

namespace FerrowAnalyticsPackage::Internal {

namespace Utilities {

inline constexpr DebugTools::DebugUtility Logger("FerrowAnalytics");

std::filesystem::path SaveFilePath();
/// Since 1970, on the trusted clock.
std::int64_t GetCurrentUtcMicroseconds();

} // namespace Utilities

/// Each is empty while the service has no address.
namespace EndPoint {

std::string GetEndPoint();
std::string AnalyticsEndPoint();
std::string PropertiesEndPoint();

} // namespace EndPoint
} // namespace FerrowAnalyticsPackage::Internal
