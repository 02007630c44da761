/*
 * Supplies the two halves of the festival's interface: collections of assets, which live on one
 * object in the scene, and popups, which are added to a screen stack owned by the caller. The two
 * functions do not call each other and share no state here. Views look up their pictures in the
 * collections, so both halves are needed for a working festival screen.
 */
#include "app/scenes/FestivalScreens.h"

#include "game/festival/assets/FestivalCharacterAssetCollection.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/assets/FestivalUIAssetCollection.h"
#include "game/festival/popups/characters/FestivalBuildingIntroPopupState.h"
#include "game/festival/popups/characters/FestivalBuildingPopupState.h"
#include "game/festival/popups/characters/FestivalCharacterMessagePopupState.h"
#include "game/festival/popups/characters/FestivalCharacterPopupViews.h"
#include "game/festival/popups/characters/FestivalCommercialConversionPopupState.h"
#include "game/festival/popups/characters/FestivalCommercialConversionPopupView.h"
#include "game/festival/popups/characters/FestivalIncreaseCapPopupState.h"
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupState.h"
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupView.h"
#include "game/festival/popups/main/FestivalPopupState.h"
#include "game/festival/popups/main/FestivalPopupView.h"
#include "game/festival/popups/rewards/FestivalRewardInfoPopupState.h"
#include "game/festival/popups/rewards/FestivalRewardInfoPopupView.h"
#include "game/festival/popups/rewards/FestivalRewardPopupState.h"
#include "game/festival/popups/rewards/FestivalRewardPopupView.h"
#include "game/festival/popups/rewards/FestivalVideoRewardPopupState.h"
#include "game/festival/popups/rewards/FestivalVideoRewardPopupView.h"
#include "game/interface/popups/ScreenStack.h"

namespace App {

using namespace KVBFestivalSystem;

void AddFestivalAssets(Engine::Scene& scene) {
    // One object carries the three collections, so they come and go together with the scene.
    Engine::Object& assets = scene.AddObject("FestivalAssets");
    assets.Add<FestivalCharacterAssetCollection>();
    assets.Add<FestivalCurrencyAssetCollection>();
    assets.Add<FestivalUIAssetCollection>();
}

// Each popup is a state type, a view type and a name. The name is the view's type without the
// final View, and the state's without the final State. The compiler does not compare the text with
// the types, so a slip in it still builds; keep to the pattern when adding one.
void AddFestivalPopups(ScreenStack& screens) {
    screens.Add<FestivalPopupState, FestivalPopupView>("FestivalPopup");
    screens.Add<FestivalRewardPopupState, FestivalRewardPopupView>("FestivalRewardPopup");
    screens.Add<FestivalRewardInfoPopupState, FestivalRewardInfoPopupView>("FestivalRewardInfoPopup");
    screens.Add<FestivalVideoRewardPopupState, FestivalVideoRewardPopupView>("FestivalVideoRewardPopup");
    // This view and those of the building, character message and increase cap popups have no
    // header named after them among the includes, unlike the other views.
    screens.Add<FestivalBuildingIntroPopupState, FestivalBuildingIntroPopupView>("FestivalBuildingIntroPopup");
    screens.Add<FestivalBuildingPopupState, FestivalBuildingPopupView>("FestivalBuildingPopup");
    screens.Add<FestivalCharacterMessagePopupState, FestivalCharacterMessagePopupView>("FestivalCharacterMessagePopup");
    screens.Add<FestivalCommercialConversionPopupState, FestivalCommercialConversionPopupView>(
        "FestivalCommercialConversionPopup");
    screens.Add<FestivalIncreaseCapPopupState, FestivalIncreaseCapPopupView>("FestivalIncreaseCapPopup");
    screens.Add<FestivalDeliveryIntroPopupState, FestivalDeliveryIntroPopupView>("FestivalDeliveryIntroPopup");
}

} // namespace App
