#pragma once

#include "base/Event.h"
#include "game/festival/core/FestivalActivity.h"
#include "game/festival/properties/ActivityProperties.h"

namespace KVBFestivalSystem {

class FestivalWallet;

/// Rewards for watching videos: the first one unlocks the reward on offer, a second multiplies it, and collecting
/// starts over with a new one.
class FestivalVideoWatching final : public TypedFestivalActivity<FestivalVideoWatchingProperties> {
public:
    static constexpr int MaxVideoStreak = 2;
    using VideoCallback = Delegate<void(bool, bool)>;

    struct Dependencies : IDependencies {
        explicit Dependencies(FestivalWallet& wallet) : Wallet(wallet) {}
        FestivalWallet& Wallet;
    };

    FestivalVideoWatching(std::shared_ptr<FestivalVideoWatchingProperties> properties, FestivalWallet& wallet);
    FestivalVideoWatching(KVB::StorageDictionary storage, std::shared_ptr<FestivalVideoWatchingProperties> properties);

    FestivalActivityType Type() const override { return FestivalActivityType::VideoWatching; }
    void ResolveDependencies(const IDependencies& dependencies) override;

    bool CanShowVideoAd() const;
    /// False, with a warning, when no video can be shown now.
    bool ShowVideoAd(VideoCallback callback);
    bool CanCollectReward() const { return _videoStreak > 0; }
    void CollectVideoReward();
    bool CanMultiplyReward() const { return _videoStreak < MaxVideoStreak; }
    float VideoRewardMultiplier() const { return _videoStreak == 0 ? 1.0f : Props().RewardMultiplier(); }
    /// Nothing while the file lists no reward.
    const std::optional<FestivalCurrency>& VideoWatchReward() const { return _videoWatchReward; }
    int VideoStreak() const { return _videoStreak; }

    Event<> VideoAvailabilityChangedEvent;

private:
    void ClearStreak();
    void FollowVideos();
    void OnVideoWatched(bool success);

    Handle<FestivalWallet> _wallet;
    int _videoStreak = 0;
    std::optional<FestivalCurrency> _videoWatchReward;
    Subscription _videoAvailability;
};

} // namespace KVBFestivalSystem
