#pragma once

#include "engine/scene/Component.h"
#include "game/interface/popups/PopupRequest.h"

class KVBBuilding;

/// Offers the building whose completion opens another island.
class UnlockBuildingPopupRequest final : public PopupRequest {
public:
    explicit UnlockBuildingPopupRequest(KVBBuilding& unlockBuilding);

    /// Its island may have been left while the request waited.
    bool IsValid() const override;

    KVBBuilding& UnlockBuilding() const;

private:
    Handle<KVBBuilding> _unlockBuilding;
};
