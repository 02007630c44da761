#pragma once

#include "game/interface/popups/PopupRequest.h"

#include <memory>

namespace KVBFestivalSystem {

class FestivalProperties;

/// Asks for the rare building that a festival promises to be shown. Opens over the popup that asks.
class FestivalRewardInfoPopupRequest final : public PopupRequest {
public:
    explicit FestivalRewardInfoPopupRequest(std::shared_ptr<const KVBFestivalSystem::FestivalProperties> props);

    const std::shared_ptr<const KVBFestivalSystem::FestivalProperties>& FestivalProperties() const { return _props; }

private:
    std::shared_ptr<const KVBFestivalSystem::FestivalProperties> _props;
};

} // namespace KVBFestivalSystem
