/*
 * Builds the request that carries a festival, a starting tab and the parameters for the pages, and
 * hands it to the popup manager while a festival is active.
 */
#include "game/festival/popups/main/FestivalPopupRequest.h"

#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/popups/main/FestivalPopupState.h"
#include "game/interface/popups/PopupManager.h"

namespace KVBFestivalSystem {

FestivalPopupRequest::FestivalPopupRequest(std::shared_ptr<KVBFestivalSystem::Festival> festival,
                                           FestivalPopupTab tabIndex,
                                           std::vector<std::shared_ptr<const ContentParam>> contentParams)
    : PopupRequest(typeid(FestivalPopupState), true), _tabIndex(tabIndex), _festival(std::move(festival)) {
    for (auto& param : contentParams)
        _contentParams.AddParam(std::move(param));
    // A FestivalContentParam from the caller wins, and the request's own festival only fills the
    // gap. The member is read here because the argument was moved from in the initialiser list.
    if (!_contentParams.HasParam<FestivalContentParam>())
        _contentParams.AddParam(std::make_shared<const FestivalContentParam>(_festival));
}

bool FestivalPopupRequest::DoRequestIfAvailable(FestivalPopupTab tabIndex) {
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    PopupManager* popups = PopupManager::InstanceIfAvailable();
    // Checked before the director is asked for the current festival, so the request is built only
    // for an active one.
    if (!popups || !manager || !manager->IsFestivalActive())
        return false;
    popups->RequestPopup(FestivalPopupRequest(manager->FestivalDirector()->SharedCurrentFestival(), tabIndex));
    return true;
}

} // namespace KVBFestivalSystem
