/*
 * Names the ad types and places the cache folder, with the save file in it, under the data folder.
 */
#include "packages/cross_promo/CrossPromoConfig.h"

#include "platform/Services.h"

namespace CrossPromo {

std::string_view NameOf(AdType type) {
    // Indexed by the enum's number, so the order must match AdType.
    constexpr std::array<std::string_view, 3> Names{"Interstitial", "Banner", "Icon"};
    return Names.at(static_cast<std::size_t>(type));
}

Platform::Path CrossPromoConstants::CacheDir() {
    return Platform::Get<Platform::Files>().DataFolder() / "promocache";
}

Platform::Path CrossPromoConstants::SaveFilePath() {
    return CacheDir() / SaveFileName;
}

} // namespace CrossPromo
