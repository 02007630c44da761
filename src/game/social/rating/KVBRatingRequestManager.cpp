/*
 * Adapts the two-stage rating request to this game. It passes the game's identifier, build number
 * and name to the base class, judges whether the moment suits a popup, and puts the base class's
 * questions into the game's popup queue.
 */
#include "game/city/islands/Calvoria.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shell/KVBGameConstants.h"
#include "game/social/notifications/NotificationData.h"
#include "game/social/rating/RatingRequestManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/roads/RoadBuilder.h"
#include "platform/Services.h"
#include "platform/Settings.h"

KVBRatingRequestManager::KVBRatingRequestManager(Handle<Engine::Component> host)
    : DefaultTwoStageRatingRequestManager(host, KVBGameConstants::AppIdentifier(), KVBGameConstants::BuildNumber,
                                          KVB::ApplicationDisplayName()) {}

// Asked once a second while a request waits, so it may turn true as soon as the player closes a
// popup or finishes building.
bool KVBRatingRequestManager::IsRatingRequestPopupConvenient() const {
    const TALMOEngine::IsometricIsland* island = TALMOEngine::IsometricIsland::Current();
    const WorldMapController* worldMap = WorldMapController::InstanceIfAvailable();
    const PopupManager* popups = PopupManager::InstanceIfAvailable();
    // The pointers are tested before they are used, and the order matters: a missing island, popup
    // manager or world map means "not now" instead of a null access. After that, an open popup,
    // the visible world map, or a building or road in progress each hold the question back.
    return Calvoria::Current() && island && popups && worldMap && !popups->IsShowingPopup() &&
           !worldMap->IsWorldMapVisible() && !island->Builder().IsBuilding() && !island->RoadBuilder().IsBuildingRoad();
}

// An empty result is allowed; the feedback popup then points to the forum.
std::string KVBRatingRequestManager::FeedbackEmail() const {
    return Platform::Get<Platform::Settings>()["links.feedback_mail"];
}

void KVBRatingRequestManager::ShowPopup(LocalizedString title, LocalizedString description,
                                        LocalizedString yesButtonText, LocalizedString noButtonText,
                                        Engine::Sprite popupIcon, Action yesButtonAction, Action noButtonAction,
                                        Action dissmissAction, bool dismissable) {
    if (!PopupManager::IsAvailable())
        Log::Error("[KVBRatingReuestManager] Failed to show popup: PopupManager was unavailable.");
    // The texts, icon and actions are moved into the request, so the parameters must not be used
    // after this call.
    PopupManager::Instance()->RequestPopup(
        GenericPopupRequest(std::move(title), std::move(description), std::move(yesButtonText), std::move(noButtonText),
                            std::move(popupIcon), std::move(yesButtonAction), std::move(noButtonAction),
                            std::move(dissmissAction), dismissable, true));
}
