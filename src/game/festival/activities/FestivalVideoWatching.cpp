/*
 * Runs a short cycle: a reward is drawn, up to two videos raise the streak, and collecting pays
 * the reward and starts again. ShowVideoAd hands the video manager a callback that ends in
 * OnVideoWatched, the one place where the streak grows. The streak and the reward on offer are not
 * written to storage here, so a restored activity begins a new cycle. After the storage
 * constructor, ResolveDependencies must run to supply the wallet, draw the reward and follow video
 * availability.
 */
#include "game/festival/activities/FestivalVideoWatching.h"

#include "engine/Random.h"
#include "framework/localization/Localization.h"
#include "game/ads/VideoAds3Manager.h"
#include "game/festival/wallet/FestivalWallet.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "packages/query/RandomSelection.h"

namespace KVBFestivalSystem {

FestivalVideoWatching::FestivalVideoWatching(std::shared_ptr<FestivalVideoWatchingProperties> properties,
                                             FestivalWallet& wallet)
    : TypedFestivalActivity(std::move(properties)), _wallet(&wallet) {
    ClearStreak();
    FollowVideos();
}

FestivalVideoWatching::FestivalVideoWatching(KVB::StorageDictionary storage,
                                             std::shared_ptr<FestivalVideoWatchingProperties> properties)
    : TypedFestivalActivity(std::move(properties), std::move(storage)) {}

void FestivalVideoWatching::ResolveDependencies(const IDependencies& dependencies) {
    _wallet = &dynamic_cast<const Dependencies&>(dependencies).Wallet;
    ClearStreak();
    FollowVideos();
}

void FestivalVideoWatching::FollowVideos() {
    // With no video manager at this moment nothing is subscribed, and
    // VideoAvailabilityChangedEvent is not forwarded.
    if (KVB::VideoAds3Manager* videos = KVB::VideoAds3Manager::InstanceIfAvailable())
        _videoAvailability =
            videos->AvailabilityChangedEvent.Subscribe(Bind(this, [this] { VideoAvailabilityChangedEvent(); }));
}

void FestivalVideoWatching::ClearStreak() {
    _videoStreak = 0;
    const std::vector<FestivalCurrency>& rewards = Props().Rewards();
    _videoWatchReward.reset();
    // An empty list would give no valid index, so the reward then stays unset.
    if (!rewards.empty())
        _videoWatchReward =
            rewards[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(rewards.size())))];
}

bool FestivalVideoWatching::CanShowVideoAd() const {
    const KVB::VideoAds3Manager* videos = KVB::VideoAds3Manager::InstanceIfAvailable();
    return _videoStreak < MaxVideoStreak && videos && videos->IsReady();
}

bool FestivalVideoWatching::ShowVideoAd(VideoCallback callback) {
    if (!CanShowVideoAd()) {
        Log::Warning("Cannot watch a video right now.");
        return false;
    }
    // The manager is used without a null check because CanShowVideoAd has just confirmed it.
    return KVB::VideoAds3Manager::InstanceIfAvailable()->ShowAd(
        Bind(this, [this, callback](bool success, bool clicked) {
            // The streak and reward change first, so the caller's callback already sees the new
            // values.
            OnVideoWatched(success);
            if (callback)
                callback(success, clicked);
        }));
}

void FestivalVideoWatching::OnVideoWatched(bool success) {
    if (!success)
        return;
    // Tested before the streak grows, so the first video leaves the reward alone. With an amount
    // of 10 and a multiplier of 2, the first video keeps 10 and the second makes it 20.
    if (_videoStreak >= 1 && _videoWatchReward)
        _videoWatchReward = *_videoWatchReward * Props().RewardMultiplier();
    ++_videoStreak;
}

void FestivalVideoWatching::CollectVideoReward() {
    if (_videoStreak == 0) {
        Log::Warning("Cannot collect right now.");
        return;
    }
    if (FestivalWallet* wallet = _wallet.Get(); wallet && _videoWatchReward) {
        const FestivalCurrency leftover = wallet->Earn(*_videoWatchReward, this);
        // Equal to the whole reward means that nothing fitted into the wallet, and only then does
        // the popup appear.
        if (leftover == *_videoWatchReward) {
            namespace Localization = KVB::Translation::Localization;
            if (PopupManager* popups = PopupManager::InstanceIfAvailable())
                popups->RequestPopup(GenericPopupRequest::GetInfoPopup(
                    Localization::Key("oops_three_dots"), Localization::Key("storage.full_title"), {}, true, false));
        }
    }
    ClearStreak();
}

} // namespace KVBFestivalSystem
