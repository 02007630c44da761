/*
 * Asks for confirmation of a new language and, on a yes, switches to it and loads the game scene
 * again. Nothing changes until then, so a cancel has nothing to undo.
 */
#include "game/interface/settings/LanguagePopupState.h"

#include "framework/localization/Localization.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/assets/FlagSpriteAssetCollection.h"
#include "game/shell/loading/GameSceneRequest.h"
#include "game/shell/loading/Loader.h"

// The culture needs at least one name, as the first one picks the flag.
void LanguagePopupState::SelectLanguage(const Localization::Culture& culture) {
    // Keeps the identifier itself rather than the reference, since the action runs only after the
    // question has been answered.
    const auto switchLanguage = [identifier = culture.Identifier] {
        KVBSettings::Instance().SwitchLanguage(identifier);
        // Set before the load is requested, so that it is in place whenever the new scene reads
        // it.
        WorldMapController::SetOpenIslandOnLoad(true);
        KVB::Loader::LoadScene(std::make_shared<KVB::GameSceneRequest>());
    };
    PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetOkCancelPopup(
        Localization::Key("confirmspend.sure"), Localization::Key("title.switch_to_this_language"),
        FlagSpriteAssetCollection::Instance()->GetAsset(culture.Names.front()), switchLanguage, {}, true, false));
}
