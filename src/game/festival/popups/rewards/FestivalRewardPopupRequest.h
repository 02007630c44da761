#pragma once

#include "base/Delegate.h"
#include "base/Handle.h"
#include "game/interface/popups/PopupRequest.h"

#include <memory>

namespace KVBFestivalSystem {

class FestivalRewardAcceptedRequirement;

/// Asks for the end of a festival to be shown: its stars, its rare building and the cash that the leftovers bring.
/// Waits its turn behind other popups.
class FestivalRewardPopupRequest final : public PopupRequest {
public:
    /// `claimReward` pays it all, when the player carries on. The requirement asks from its constructor, before
    /// anything shares it, so the request only follows it.
    FestivalRewardPopupRequest(FestivalRewardAcceptedRequirement& requirement, Action claimReward);

    /// Null once the requirement is gone.
    FestivalRewardAcceptedRequirement* RewardAcceptedRequirement() const { return _requirement.Get(); }
    bool IsValid() const override { return static_cast<bool>(_requirement); }
    /// What the claimed cash is earned from, so that it flies from the popup.
    const Tracked* WalletRewardEarnSource() const;
    const Action& ClaimReward() const { return _claimReward; }

private:
    Handle<FestivalRewardAcceptedRequirement> _requirement;
    Action _claimReward;
};

} // namespace KVBFestivalSystem
