#pragma once

#include "game/interface/placement/ToolBarView.h"
#include "game/world/roads/RoadType.h"

/// A card for each kind of way and one for removing them, and a button for when the player has done.
class RoadSelectionPopupView final : public ToolBarView {
public:
    static constexpr float SelectedScale = 1;
    static constexpr float UnselectedScale = 0.8f;

    void Build() override;
    /// Also shows that tool's hint.
    void SetButtonSelected(KVBEnums::RoadType roadType);

private:
    struct RoadButton {
        KVBEnums::RoadType roadType;
        Handle<Engine::Object> button;
    };

    Kit::Node Choice(KVBEnums::RoadType roadType, const char* key, Kit::Art icon, Action onClick);

    std::vector<RoadButton> _roadButtons;
    Kit::Art _selectedSprite = "ui/card_gold";
    Kit::Art _deselectedSprite = "ui/card";
};
