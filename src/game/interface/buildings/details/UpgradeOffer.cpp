/*
 * Lays out a payment option for the selling popups, and explains a refused upgrade in a popup of
 * its own.
 */
#include "game/interface/buildings/details/UpgradeOffer.h"

#include "game/city/buildings/UpgradableBuilding.h"
#include "game/interface/kit/Containers.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"

Kit::Node UpgradeOffer::Option(const Kit::Nodes& terms, const Kit::Node& button) {
    return Kit::Column(Kit::Row(terms).Spacing(6).Height(36), button.MinWidth(230).MinHeight(68)).Spacing(2);
}

void UpgradeOffer::ExplainRefusal(const TALMOEngine::UpgradableBuilding& building) {
    // A reason can exist and still translate to nothing, so both are checked to avoid an empty
    // popup.
    if (const LocalizedString reason = building.ReasonWhyCantUpgrade(); reason && !reason.Translate().empty())
        PopupManager::Instance()->RequestPopup(
            GenericPopupRequest::GetInfoPopup(building.LocalName(), reason, {}, true, false));
}
