#pragma once

#include "engine/scene/Component.h"
#include "game/interface/popups/PopupRequest.h"

// The requests for the popups that show work under way, and hurry it.

class KVBBuilding;

namespace KVBEnums {

/// In the order of the tabs.
enum class BuildDemolishTabs { Build, Demolish };

} // namespace KVBEnums

/// Lists what the cranes and the bulldozer are busy with.
class BuildDemolishPopupRequest final : public PopupRequest {
public:
    explicit BuildDemolishPopupRequest(KVBEnums::BuildDemolishTabs tab, bool reopenLastTab = false);

    KVBEnums::BuildDemolishTabs Tab() const { return _tab; }
    bool ReopenLastTab() const { return _reopenLastTab; }

private:
    KVBEnums::BuildDemolishTabs _tab;
    bool _reopenLastTab;
};

/// Offers to finish the work on one building.
class BuildingSpeedupPopupRequest final : public PopupRequest {
public:
    explicit BuildingSpeedupPopupRequest(KVBBuilding& building);

    bool IsValid() const override;

    KVBBuilding& Building() const;

private:
    Handle<KVBBuilding> _building;
};

/// Offers to finish all the work on the island.
class SpeedupPopupRequest final : public PopupRequest {
public:
    SpeedupPopupRequest();

    bool IsValid() const override;
};
