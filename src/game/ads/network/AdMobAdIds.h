#pragma once

#include <string>

/// The ad units of the maker's account with the ad network, from the settings. An empty unit never fills.
namespace KVB {

struct AdMobInterstitialAdIds {
    static std::string Payer();
    static std::string NonPayer();
};

struct AdMobVideoAdIds {
    static std::string Rewarded();
};

} // namespace KVB
