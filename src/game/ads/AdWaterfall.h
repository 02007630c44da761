#pragma once

#include "game/ads/AdTypes.h"

#include <span>
#include <vector>

namespace KVB {

/// The order in which one ad manager asks the providers for an ad. A kind may come more than once; the one used last
/// goes to the back.
class AdWaterfall {
public:
    /// Leaves out, with a warning, every kind that the pool does not register.
    explicit AdWaterfall(std::span<const AdProviderType> providerSequence);
    virtual ~AdWaterfall() = default;

    bool ContainsAdProvider(AdProviderType providerType) const;
    virtual bool IsReady() const;
    bool ShowAd(AdShownDelegate callback);

    const std::vector<AdProviderType>& ProviderSequence() const { return _providerSequence; }

private:
    std::vector<AdProviderType> _providerSequence;
};

} // namespace KVB
