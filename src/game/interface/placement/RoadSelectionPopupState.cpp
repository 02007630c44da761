#include "game/interface/placement/RoadSelectionPopupState.h"

#include "base/Enum.h"
#include "game/interface/placement/RoadSelectionPopupView.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/roads/RoadBuilder.h"

using namespace TALMOEngine;
using KVBEnums::RoadType;

void RoadSelectionPopupState::ClosePopup(Action callback, bool animate, bool synchronous) {
    if (IsometricIsland* island = IsometricIsland::Current())
        island->RoadBuilder().CancelRoad();
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
}

void RoadSelectionPopupState::Select(RoadType roadType, bool playSound) {
    // The buttons are still there while the bar slides away, and would leave a tool on that nothing switches off.
    if (Closed())
        return;
    if (playSound)
        KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::ButtonClick);
    // The template of a kind of way is named after it.
    const Engine::Template road = roadType == RoadType::None
                                      ? Engine::Template()
                                      : ObjectTemplateManager::Instance()->GetTemplateWithName(Enum::NameOf(roadType));
    IsometricIsland::Current()->RoadBuilder().BeginRoad(road);
    ViewAs<RoadSelectionPopupView>().SetButtonSelected(roadType);
}
