#pragma once

#include <string_view>

namespace Platform {

/// The version under which this release is installed.
inline constexpr std::string_view AppVersion = "2.9.2";

} // namespace Platform
