/*
 * Assembles the whole interface of the city's scene by calling the builders of each area in a
 * fixed order. Shared sprites and overlays are added first, then one screen stack collects the HUD
 * and the popups of every area, and the guidance is built on the finished stack. The currencies
 * come last, on a canvas of their own. Objects start in the order they are written, so moving a
 * call here also changes what is ready when something else starts.
 */
#include "app/scenes/Screens.h"

#include "app/scenes/FestivalScreens.h"
#include "app/scenes/Progression.h"
#include "app/scenes/Social.h"
#include "game/city/expansions/BuyExpansionPopupState.h"
#include "game/city/expansions/BuyExpansionPopupView.h"
#include "game/interface/buildings/details/BuildingPopupState.h"
#include "game/interface/buildings/details/BuildingPopupView.h"
#include "game/interface/buildings/details/UnlockBuildingPopupState.h"
#include "game/interface/buildings/details/UnlockBuildingPopupView.h"
#include "game/interface/buildings/speedup/BuildDemolishPopupState.h"
#include "game/interface/buildings/speedup/BuildDemolishPopupView.h"
#include "game/interface/buildings/speedup/BuildingSpeedupPopupState.h"
#include "game/interface/buildings/speedup/BuildingSpeedupPopupView.h"
#include "game/interface/buildings/speedup/SpeedupPopupState.h"
#include "game/interface/buildings/speedup/SpeedupPopupView.h"
#include "game/interface/currency/CurrencyAnimator.h"
#include "game/interface/hud/HUDState.h"
#include "game/interface/hud/HUDView.h"
#include "game/interface/kit/Dialogs.h"
#include "game/interface/overlays/OverlayTemplates.h"
#include "game/interface/placement/BuildConfirmPopupState.h"
#include "game/interface/placement/BuildConfirmPopupView.h"
#include "game/interface/placement/RoadSelectionPopupState.h"
#include "game/interface/placement/RoadSelectionPopupView.h"
#include "game/interface/popups/GenericPopupState.h"
#include "game/interface/popups/GenericPopupView.h"
#include "game/interface/popups/ScreenStack.h"
#include "game/interface/settings/CloudSaveConflictPopupState.h"
#include "game/interface/settings/CloudSaveConflictPopupView.h"
#include "game/interface/settings/LanguagePopupState.h"
#include "game/interface/settings/LanguagePopupView.h"
#include "game/interface/settings/SettingsPopupState.h"
#include "game/interface/settings/SettingsPopupView.h"
#include "game/shell/assets/FlagSpriteAssetCollection.h"
#include "game/shop/deals/StarterDealsPopupState.h"
#include "game/shop/deals/StarterDealsPopupView.h"
#include "game/shop/popups/MoreCashGoldPopupState.h"
#include "game/shop/popups/MoreCashGoldPopupView.h"
#include "game/shop/popups/ShopPopupState.h"
#include "game/shop/popups/ShopPopupView.h"

namespace App {
namespace {

// Has to stay above the tutorial's canvas, which uses 50, and below the loader scenes at 1000,
// which lie over everything.
constexpr int FlyingCurrencySortingOrder = 100;

// Registers the popups that have no builder of their own elsewhere. A new popup needs a state, a
// view and a name here; the ones for progression, festivals and social features go into their own
// functions.
void AddPopups(ScreenStack& screens) {
    screens.Add<GenericPopupState, GenericPopupView>("GenericPopup");

    screens.Add<BuildConfirmPopupState, BuildConfirmPopupView>("BuildConfirmPopup");
    screens.Add<RoadSelectionPopupState, RoadSelectionPopupView>("RoadSelectionPopup");
    screens.Add<BuildingPopupState, BuildingPopupView>("BuildingPopup");
    screens.Add<UnlockBuildingPopupState, UnlockBuildingPopupView>("UnlockBuildingPopup");
    screens.Add<BuildingSpeedupPopupState, BuildingSpeedupPopupView>("BuildingSpeedupPopup");
    screens.Add<BuildDemolishPopupState, BuildDemolishPopupView>("BuildDemolishPopup");
    screens.Add<BuyExpansionPopupState, BuyExpansionPopupView>("BuyExpansionPopup");
    screens.Add<SpeedupPopupState, SpeedupPopupView>("SpeedupPopup");

    screens.Add<SettingsPopupState, SettingsPopupView>("SettingsPopup");
    screens.Add<LanguagePopupState, LanguagePopupView>("LanguagePopup");
    screens.Add<CloudSaveConflictPopupState, CloudSaveConflictPopupView>("CloudSaveConflictPopup");

    screens.Add<ShopPopupState, ShopPopupView>("ShopPopup");
    screens.Add<MoreCashGoldPopupState, MoreCashGoldPopupView>("MoreCashGoldPopup");
    screens.Add<StarterDealsPopupState, StarterDealsPopupView>("StarterDealsPopup");
}

} // namespace

void AddScreens(Engine::Scene& scene) {
    // The flags and the festival assets are created ahead of the interface, and so start ahead of
    // it.
    scene.AddObject("Flags").Add<FlagSpriteAssetCollection>();
    AddFestivalAssets(scene);
    OverlayTemplates::AddOverlayCanvas(scene.AddObject("Overlays"));

    // The stack is a local object that ends with this function. The builders below may add to it,
    // but must not hold on to a reference to it.
    ScreenStack screens(Kit::ScreenCanvas(scene.AddObject("Interface")));
    // The HUD is the first screen on the stack, ahead of all popups.
    screens.Add<HUDState, HUDView>("HUD");
    AddPopups(screens);
    AddProgressionPopups(screens);
    AddFestivalPopups(screens);
    AddSocialPopups(screens);
    // Comes after the last popup: the tutorial manager is given the stack's state machine, and no
    // screen is added after this point.
    AddGuidance(scene, screens);

    // A separate canvas, since a sorting order applies to a canvas as a whole and the currencies
    // must pass over popups and tutorial alike.
    Kit::ScreenCanvas(scene.AddObject("FlyingCurrencies"), FlyingCurrencySortingOrder).Add<KVB::CurrencyAnimator>();
}

} // namespace App
