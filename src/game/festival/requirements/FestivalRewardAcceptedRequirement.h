#pragma once

#include "game/economy/currencies/Currencies.h"
#include "game/festival/core/FestivalPhaseTransitionRequirement.h"
#include "game/festival/properties/RequirementProperties.h"

namespace KVBFestivalSystem {

class Festival;
class FestivalWallet;

/// The festival's end: the wallet's leftovers are paid as cash, and a three-star end grants the festival's building.
/// Met once the player has claimed that, which is saved, so that nothing is paid twice.
class FestivalRewardAcceptedRequirement final : public TypedRequirement<FestivalRewardAcceptedRequirementProperties> {
public:
    static constexpr std::string_view RewardClaimedKey = "RewardClaimed";

    struct Dependencies : FestivalPhaseTransitionRequirement::Dependencies {
        Dependencies(FestivalPhase& phase, KVBFestivalSystem::Festival& festival)
            : FestivalPhaseTransitionRequirement::Dependencies(phase), Festival(festival) {}
        KVBFestivalSystem::Festival& Festival;
    };

    /// Asks for its popup at once.
    FestivalRewardAcceptedRequirement(std::shared_ptr<FestivalRewardAcceptedRequirementProperties> properties,
                                      FestivalPhase& phase, Festival& festival);
    FestivalRewardAcceptedRequirement(KVB::StorageDictionary storage,
                                      std::shared_ptr<FestivalRewardAcceptedRequirementProperties> properties);
    ~FestivalRewardAcceptedRequirement() override;

    bool IsCompleted() const override { return _rewardClaimed; }
    void ResolveDependencies(const IDependencies& dependencies) override;
    KVB::StorageDictionary Serialize() override;

    /// The cash that the wallet's leftovers are worth.
    const TALMOEngine::Currencies& Reward() const { return _reward; }
    /// Null once the festival is gone.
    FestivalWallet* Wallet() const;
    const KVBFestivalSystem::FestivalProperties* FestivalProperties() const;
    bool IsFestivalSuccess() const;
    int NumberOfStars() const;

    /// The reward popup's claim action. Does nothing the second time.
    void ClaimReward();
    /// Asks for the reward popup, once the world map is closed.
    void ShowRewardPopup();

    Event<> RewardChangedEvent;

private:
    void Subscribe();
    void Unsubscribe();
    /// Whether it changed.
    bool RecomputeReward();
    void GrantSuccessBuilding() const;
    void OnWorldMapVisibility(bool visible);

    Handle<KVBFestivalSystem::Festival> _festival;
    TALMOEngine::Currencies _reward;
    bool _rewardClaimed = false;
    bool _popupOpen = false;
    std::vector<Subscription> _subscriptions;
    Subscription _worldMapSubscription;
};

} // namespace KVBFestivalSystem
