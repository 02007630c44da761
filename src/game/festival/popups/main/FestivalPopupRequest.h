#pragma once

#include "game/interface/popups/ContentParams.h"
#include "game/interface/popups/PopupRequest.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KVBFestivalSystem {

class Festival;

/// The tabs of the festival popup, in the order of its tab bar.
enum class FestivalPopupTab : std::int32_t { Delivery = 0, Wallet = 1, Exchange = 2, Buildings = 3, WatchVideo = 4 };

/// The festival that each tab of the festival popup shows.
class FestivalContentParam final : public ContentParam {
public:
    explicit FestivalContentParam(std::shared_ptr<KVBFestivalSystem::Festival> festival)
        : Festival(std::move(festival)) {}

    std::shared_ptr<KVBFestivalSystem::Festival> Festival;
};

/// Asks for the festival popup on one of its tabs. It waits its turn behind other popups.
class FestivalPopupRequest final : public PopupRequest {
public:
    /// The festival is handed to the tabs, unless the parameters carry a festival of their own already.
    FestivalPopupRequest(std::shared_ptr<KVBFestivalSystem::Festival> festival, FestivalPopupTab tabIndex,
                         std::vector<std::shared_ptr<const ContentParam>> contentParams = {});

    /// Asks for the running festival's popup; false, asking for nothing, while none runs.
    static bool DoRequestIfAvailable(FestivalPopupTab tabIndex);

    FestivalPopupTab TabIndex() const { return _tabIndex; }
    const std::shared_ptr<KVBFestivalSystem::Festival>& Festival() const { return _festival; }
    const ContentParams& Params() const { return _contentParams; }

private:
    FestivalPopupTab _tabIndex;
    std::shared_ptr<KVBFestivalSystem::Festival> _festival;
    ContentParams _contentParams;
};

} // namespace KVBFestivalSystem
