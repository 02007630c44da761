#pragma once

#include "packages/debug_tools/DebugUtility.h"
#include "platform/Files.h"

#include <array>
#include <string>

/// Advertises the maker's other games inside this one: rules and pictures from the cross-promotion service, kept in a
/// cache folder, with views and clicks counted and reported back.
namespace CrossPromo {

enum class AdType { Interstitial = 0, Banner = 1, Icon = 2 };
inline constexpr std::array AdTypes{AdType::Interstitial, AdType::Banner, AdType::Icon};

enum class PlatformType { GooglePlay = 0, IOS = 1, Windows = 2, OSX = 3, Amazon = 4 };

/// As analytics and the rules name it.
std::string_view NameOf(AdType type);

/// What the running game asks of the library.
struct CrossPromoConfig {
    /// The running game's store identifier.
    std::string AppId;
    bool EnableInterstitials = false;
    bool EnableBanners = false;
    bool EnableIcons = false;
    bool UseSmallAssets = false;
    bool RequireDownloadPermission = false;
};

namespace PluginVersion {
inline constexpr std::string_view Version = "2.5.1";
}

namespace CrossPromoConstants {
inline constexpr PlatformType CurrentPlatform = PlatformType::GooglePlay;
inline constexpr std::string_view SaveFileName = "promo";
/// Under the data folder.
Platform::Path CacheDir();
Platform::Path SaveFilePath();
} // namespace CrossPromoConstants

inline constexpr DebugTools::DebugUtility CrossPromoDebug("CrossPromoSDK");

} // namespace CrossPromo
