#pragma once

#include "game/interface/popups/PopupRequest.h"

#include <memory>

namespace KVBFestivalSystem {

class FestivalVideoWatching;

/// Asks for the reward of a festival video to be shown, with the offer to multiply it by watching another. Opens over
/// the popup that asks.
class FestivalVideoRewardPopupRequest final : public PopupRequest {
public:
    explicit FestivalVideoRewardPopupRequest(std::shared_ptr<KVBFestivalSystem::FestivalVideoWatching> activity);

    const std::shared_ptr<KVBFestivalSystem::FestivalVideoWatching>& FestivalVideoWatching() const { return _activity; }

private:
    std::shared_ptr<KVBFestivalSystem::FestivalVideoWatching> _activity;
};

} // namespace KVBFestivalSystem
