#pragma once

#include "base/Handle.h"
#include "platform/services/AdNetwork.h"

#include <map>

namespace App {

/// An ad network that fills every unit with a practice card, which the game draws itself: a short countdown, then the
/// reward, and a close button all along. Everything it reports comes on a later frame.
class PracticeAds final : public Platform::AdNetwork, public Tracked {
public:
    /// In real seconds.
    static constexpr float RewardedCountdown = 5;
    static constexpr float InterstitialCountdown = 3;

    /// What a real network might do instead. Each holds for as long as it is set.
    bool fails = false;
    bool hasNoFill = false;
    bool failsToShow = false;

    void Initialize(std::function<void()> completion) override;
    void SetRequestConfiguration() override {}
    void Load(Format format, const std::string& adUnitId, LoadCompletion completion) override;
    void SetMediationPrivacy(const std::string& network, const std::string& key, const std::string& value) override;

    /// What the mediated networks have been told, by network and key.
    const std::map<std::pair<std::string, std::string>, std::string>& Privacy() const { return _privacy; }
    /// The card on the screen, if any.
    bool IsShowing() const;

private:
    class PracticeAd;

    std::map<std::pair<std::string, std::string>, std::string> _privacy;
    std::weak_ptr<PracticeAd> _showing;
};

} // namespace App
