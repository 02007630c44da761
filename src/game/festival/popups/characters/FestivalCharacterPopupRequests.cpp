/*
 * Builds the requests for the festival character popups. Each constructor names the state class
 * that will handle the request and stores the data which that state reads back after casting the
 * request to its own type. The building request can also decide for itself whether it is due, from
 * the running festival, its requirement and the player's building counts.
 */
#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"

#include "framework/localization/Localization.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/popups/characters/FestivalBuildingIntroPopupState.h"
#include "game/festival/popups/characters/FestivalBuildingPopupState.h"
#include "game/festival/popups/characters/FestivalCharacterMessagePopupState.h"
#include "game/festival/popups/characters/FestivalIncreaseCapPopupState.h"
#include "game/festival/requirements/FestivalBuildingRequirement.h"
#include "game/interface/popups/PopupManager.h"

namespace KVBFestivalSystem {

namespace L = Localization;

// The type given to the base picks the state that opens, and that state casts the request back to
// this class, so the two have to stay paired. The flag `true` makes the request wait behind other
// popups.
FestivalBuildingIntroPopupRequest::FestivalBuildingIntroPopupRequest(FestivalCharacterType character,
                                                                     LocalizedString message,
                                                                     FestivalBuildingIntroPopupIconType icon,
                                                                     Action nextClicked, Action skipClicked,
                                                                     Action closeClicked)
    : PopupRequest(typeid(FestivalBuildingIntroPopupState), true), _character(character), _message(std::move(message)),
      _icon(icon), _nextClicked(std::move(nextClicked)), _skipClicked(std::move(skipClicked)),
      _closeClicked(std::move(closeClicked)) {}

FestivalBuildingPopupRequest::FestivalBuildingPopupRequest(
    KVBFestivalSystem::FestivalCharacterType character, LocalizedString message,
    std::shared_ptr<KVBFestivalSystem::FestivalBuildingRequirement> requirement)
    : PopupRequest(typeid(FestivalBuildingPopupState), true), _character(character), _message(std::move(message)),
      _requirement(std::move(requirement)) {}

// Each check rules out one reason not to ask: no popup manager or active festival, no open
// building requirement, or a building that already stands. True means that the request was handed
// over, not that the popup is already showing, since this kind waits its turn.
bool FestivalBuildingPopupRequest::DoRequestIfAvailable() {
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    PopupManager* popups = PopupManager::InstanceIfAvailable();
    if (!popups || !manager || !manager->IsFestivalActive())
        return false;
    // The active festival was checked above; the message below relies on it when it reads
    // CurrentFestival without a null check.
    auto requirement = manager->GetFirstRequirement<KVBFestivalSystem::FestivalBuildingRequirement>();
    if (!requirement || requirement->IsCompleted())
        return false;
    // A count of 1 is enough to stop the request, even while the requirement is not marked
    // completed. Without stats this check is skipped and the request goes ahead.
    if (KVBGameStats* stats = KVBGameStats::InstanceIfAvailable();
        stats && stats->NumberOf(requirement->Props().BuildingName()) > 0)
        return false;
    // Gives two lines: the arrival sentence with the festival's translated name put in, then the
    // call to pick a spot.
    const LocalizedString message = L::Concat(
        L::Format(L::Key("the_x_has_arrived"), L::Key(manager->CurrentFestival()->Props()->StringReference())),
        L::LiteralNewLineString, L::Key("pick_a_nice_spot"));
    // The requirement is handed over here, after its last use above, and the request shares
    // ownership of it from then on.
    popups->RequestPopup(
        FestivalBuildingPopupRequest(FestivalCharacterType::FestivalManager, message, std::move(requirement)));
    return true;
}

// The flag `false` lets the message open at once instead of queueing.
FestivalCharacterMessagePopupRequest::FestivalCharacterMessagePopupRequest(FestivalCharacterType character,
                                                                           LocalizedString message,
                                                                           Action closedCallback)
    : PopupRequest(typeid(FestivalCharacterMessagePopupState), false), _character(character),
      _message(std::move(message)), _closedCallback(std::move(closedCallback)) {}

// The request shares ownership of the festival, so the festival outlives any wait between asking
// and showing the offer.
FestivalIncreaseCapPopupRequest::FestivalIncreaseCapPopupRequest(std::shared_ptr<KVBFestivalSystem::Festival> festival,
                                                                 FestivalCurrencyType currencyType)
    : PopupRequest(typeid(FestivalIncreaseCapPopupState), false), _festival(std::move(festival)),
      _currencyType(currencyType) {}

} // namespace KVBFestivalSystem
