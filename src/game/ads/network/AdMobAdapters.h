#pragma once

#include <span>

namespace KVB {

/// Tells one network behind the ad network's mediation what the player allows.
class IAdMobAdapter {
public:
    virtual void UpdateConsent(bool hasConsent) const = 0;

protected:
    ~IAdMobAdapter() = default;
};

/// Does not sell the player's data without consent.
class AdMobAppLovinAdapter final : public IAdMobAdapter {
public:
    void UpdateConsent(bool hasConsent) const override;
};

class AdMobLiftOffAdapter final : public IAdMobAdapter {
public:
    static constexpr std::string_view ConsentMessageVersion = "v1.0.0";
    void UpdateConsent(bool hasConsent) const override;
};

/// Takes its consent from the mediation itself.
class AdMobMetaAdapter final : public IAdMobAdapter {
public:
    void UpdateConsent(bool) const override {}
};

class AdMobEngineAdsAdapter final : public IAdMobAdapter {
public:
    void UpdateConsent(bool hasConsent) const override;
};

namespace AdMobAdapters {

/// In the order in which they are told.
std::span<const IAdMobAdapter* const> Adapters();

} // namespace AdMobAdapters

} // namespace KVB
