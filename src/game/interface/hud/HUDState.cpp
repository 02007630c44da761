#include "game/interface/hud/HUDState.h"

#include "engine/input/Input.h"
#include "game/interface/hud/HUDView.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/settings/SettingsPopupRequests.h"
#include "game/shell/Links.h"
#include "game/shell/lifecycle/KVBApp.h"

namespace {

template <class Request>
void Open(Request request) {
    PopupManager::Instance()->RequestPopup(std::move(request));
}

} // namespace

void HUDState::Init() {
    State::Init();
    // TODO(shop): follow the sale manager's sale and the starter deals' availability, through the view's setters
    // TODO(progression): keep the view's reward badge and daily quest buttons up to date, also on entering
    // TODO(festival): InitFestivalHUD, through HUDView::SetFestivalButton
    // TODO(city): subscribe OnWorldMapVisibility to the world map controller
}

void HUDState::Enter(State* oldState, bool openView) {
    State::Enter(oldState, openView);
    DetermineViewState(this);
    HideArrow();
    if (openView)
        UpdateAll();
}

void HUDState::Leave(State* newState, bool) {
    State::Leave(newState, false);
    HideArrow();
    DetermineViewState(newState);
}

void HUDState::UpdateAll() {
    Hud().UpdateBuildDemolishBadge();
}

void HUDState::ShowArrowAboveButtonIndex(int index, int duration) {
    Hud().ShowArrowAboveButtonIndex(index, duration);
}

void HUDState::HideArrow() {
    Hud().HideArrow();
}

void HUDState::OpenCashPopup() {
    // TODO(shop): the shop on its tab Cash
}

void HUDState::OpenGoldPopup() {
    // TODO(shop): the shop on its tab Gold
}

void HUDState::OpenCraneShopPopup() {
    // TODO(shop): the shop on its tab Cranes
}

void HUDState::OpenShopPopup() {
    // TODO(shop): the shop on its tab Gold, reopening the last tab
}

void HUDState::OpenStarterDealsPopup() {
    // TODO(shop): the starter deals
}

void HUDState::OpenRewardsPopup() {
    // TODO(progression): the quests, not the daily ones
}

void HUDState::OpenDailyQuest() {
    // TODO(progression): the daily quests
}

void HUDState::OpenCityAdvisorPopup() {
    // TODO(progression): set the game state's "cityAdvisorOpened", and show the advisor
}

void HUDState::OpenBuildDemolishPopup() {
    // TODO(hud): the queue; on its tab Demolish if no crane is busy and the destroyer is demolishing
}

void HUDState::OpenRoadSelectionPopup() {
    // TODO(hud): the road bar
}

void HUDState::SpeedUpTime() {
    // TODO(hud): the popup that speeds everything up
}

void HUDState::OpenSettingsPopup() {
    Open(SettingsPopupRequest());
}

void HUDState::OpenSocialPopup() {
    // TODO(social): set the game state's "socialPopupOpened", and open the community menu
}

void HUDState::OpenWorldMap() {
    // TODO(city): toggle the world map, with the current island, animated
}

void HUDState::OnFestivalPopupRequested() {
    // TODO(festival): the building popup, or else the festival on its tab Delivery, or else warn and hide the button
}

void HUDState::ToggleBuildingsHidden() {
    // TODO(world): flip the builder's TilesHidden
}

void HUDState::ToggleUpgradeLevelView() {
    // TODO(city): flip the level icons
}

void HUDState::OpenFacebook() {
    Links::Open(Links::Facebook);
}

void HUDState::OpenGameFacebook() {
    Links::Open(Links::GameFacebook);
}

void HUDState::OpenTelegram() {
    Links::Open(Links::Telegram);
}

void HUDState::OnUpdateInState() {
    // TODO(city): while the world map is visible, hide that instead, zooming to the current island
    if (Engine::Input::ConsumeBack())
        KVBApp::Quit();
}

HUDView& HUDState::Hud() const {
    return ViewAs<HUDView>();
}

void HUDState::DetermineViewState(const State*) {
    // TODO(city): WorldMap while the world map is visible
    Hud().SetViewState(HUDViewState::Island);
}

void HUDState::OnWorldMapVisibility() {
    // The map is also hidden by the confirm bar, when that is the current state already.
    DetermineViewState(Fsm().CurrentState());
    HideArrow();
    UpdateAll();
}
