/*
 * Builds the cards of the road tool and marks the chosen one. A click goes to
 * RoadSelectionPopupState, which starts the tool and then calls SetButtonSelected back here, so
 * the marking follows the state and not the click itself. Choice fills `_roadButtons`, the list
 * which that method walks.
 */
#include "game/interface/placement/RoadSelectionPopupView.h"

#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/placement/RoadSelectionPopupState.h"

using namespace Kit;
using KVBEnums::RoadType;

void RoadSelectionPopupView::Build() {
    using Tool = RoadSelectionPopupState;
    Tool* const tool = &StateAs<Tool>();
    // Road needs a lambda because RoadClicked takes a flag: true plays the click here, while the
    // state passes false when it opens the bar with this tool chosen.
    BuildBar(
        Row(Choice(RoadType::Road, "road_tool_road", "icons/road_big", Bind(tool, [tool] { tool->RoadClicked(true); })),
            Choice(RoadType::Walkway, "road_tool_walkway", "icons/walkway_big", Bind(tool, &Tool::WalkwayClicked)),
            Choice(RoadType::River, "road_tool_river", "icons/river_big", Bind(tool, &Tool::RiverClicked)),
            Choice(RoadType::None, "road_tool_remove", "icons/eraser_big", Bind(tool, &Tool::DemolishClicked)), Gap(8),
            RoundButton(Tone::Green, "glyphs/check", Bind(tool, &Tool::ConfirmClicked), 88).Named("Confirm"))
            .Spacing(0));
}

// Restyles every card, so the earlier choice is undone without being remembered: the chosen one
// gets scale 1 and the others 0.8.
void RoadSelectionPopupView::SetButtonSelected(RoadType roadType) {
    for (const auto& [type, button] : _roadButtons) {
        const bool isSelected = type == roadType;
        button->SetLocalScale(Vector2(1, 1) * (isSelected ? SelectedScale : UnselectedScale));
        button->GetInChildren<Engine::UI::Image>()->SetSprite(
            (isSelected ? _selectedSprite : _deselectedSprite).sprite);
    }
    SetHintText(Localization::Key(roadType == RoadType::None ? "road_tool_remove_hint" : "road_tool_hint"));
}

Node RoadSelectionPopupView::Choice(RoadType roadType, const char* key, Art icon, Action onClick) {
    const Node card =
        Card(Tone::Cream, Icon(std::move(icon), 68), Line(key).FontSize(20)).Spacing(0).Padding({8, 8, 6, 14});
    // The state plays the click.
    return Sounding(std::nullopt, Tappable(card, std::move(onClick)))
        .Named(key)
        .Width(124)
        .With([this, roadType](Engine::Object& button) {
            // A card that is not added here would never change its look.
            _roadButtons.push_back({roadType, button});
        });
}
