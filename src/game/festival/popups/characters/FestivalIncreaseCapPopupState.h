#pragma once

#include "base/Event.h"
#include "game/festival/currencies/FestivalCurrencyType.h"
#include "game/interface/popups/PopupBaseState.h"

#include <memory>

namespace KVBFestivalSystem {

class Festival;

/// Offers to raise the store of one festival currency to its largest, for gold.
class FestivalIncreaseCapPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;

    /// Nothing once the festival is over, or when the store is as large as it gets.
    void IncreaseCap(const std::shared_ptr<Festival>& festival, FestivalCurrencyType kind);

private:
    Subscription _festivalStopped;
};

} // namespace KVBFestivalSystem
