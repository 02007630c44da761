#pragma once

#include "game/interface/popups/PopupBaseState.h"
#include "game/world/roads/RoadType.h"

/// Open for as long as the road tool is, and chooses what that lays.
class RoadSelectionPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& /*request*/) override { RoadClicked(false); }
    using PopupBaseState::ClosePopup;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;

    void RoadClicked(bool playSound) { Select(KVBEnums::RoadType::Road, playSound); }
    void WalkwayClicked() { Select(KVBEnums::RoadType::Walkway, true); }
    void RiverClicked() { Select(KVBEnums::RoadType::River, true); }
    /// The tool then removes pieces.
    void DemolishClicked() { Select(KVBEnums::RoadType::None, true); }
    void ConfirmClicked() { ClosePopup(); }

private:
    void Select(KVBEnums::RoadType roadType, bool playSound);
};
