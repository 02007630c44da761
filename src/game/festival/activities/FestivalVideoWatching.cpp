#include "game/festival/activities/FestivalVideoWatching.h"

#include "engine/Random.h"
#include "framework/localization/Localization.h"
#include "game/festival/wallet/FestivalWallet.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "packages/query/RandomSelection.h"

namespace KVBFestivalSystem {

FestivalVideoWatching::FestivalVideoWatching(std::shared_ptr<FestivalVideoWatchingProperties> properties,
                                             FestivalWallet& wallet)
    : TypedFestivalActivity(std::move(properties)), _wallet(&wallet) {
    ClearStreak();
    // TODO(ads): re-raise KVB::VideoAds3Manager's AvailabilityChangedEvent as VideoAvailabilityChangedEvent
}

FestivalVideoWatching::FestivalVideoWatching(KVB::StorageDictionary storage,
                                             std::shared_ptr<FestivalVideoWatchingProperties> properties)
    : TypedFestivalActivity(std::move(properties), std::move(storage)) {}

void FestivalVideoWatching::ResolveDependencies(const IDependencies& dependencies) {
    _wallet = &dynamic_cast<const Dependencies&>(dependencies).Wallet;
    ClearStreak();
    // TODO(ads): re-raise KVB::VideoAds3Manager's AvailabilityChangedEvent as VideoAvailabilityChangedEvent
}

void FestivalVideoWatching::ClearStreak() {
    _videoStreak = 0;
    const std::vector<FestivalCurrency>& rewards = Props().Rewards();
    _videoWatchReward.reset();
    if (!rewards.empty())
        _videoWatchReward =
            rewards[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(rewards.size())))];
}

bool FestivalVideoWatching::CanShowVideoAd() const {
    // TODO(ads): and KVB::VideoAds3Manager has a video ready
    return _videoStreak < MaxVideoStreak && false;
}

bool FestivalVideoWatching::ShowVideoAd(VideoCallback /*callback*/) {
    if (!CanShowVideoAd()) {
        Log::Warning("Cannot watch a video right now.");
        return false;
    }
    // TODO(ads): KVB::VideoAds3Manager::ShowAd, with OnVideoWatched and then the callback on its answer
    return false;
}

void FestivalVideoWatching::OnVideoWatched(bool success) {
    if (!success)
        return;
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
