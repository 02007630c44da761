/*
 * Builds the requests for message popups. The static methods fill in the one long constructor for
 * common cases, and differ in which buttons have a text and which action each way of closing runs.
 * The texts and the icon are fixed when the request is made, not when it is shown.
 */
#include "game/interface/popups/GenericPopupRequest.h"

#include "framework/localization/Localization.h"
#include "game/economy/currencies/KVBUtilities.h"
#include "game/interface/popups/GenericPopupState.h"
#include "game/shell/assets/UISpriteAssetCollection.h"
#include "game/world/buildings/KVBBuilderManager.h"

using Engine::Sprite;
using Localization::Key;

GenericPopupRequest::GenericPopupRequest(LocalizedString title, LocalizedString bodytext, LocalizedString greentext,
                                         LocalizedString redtext, Sprite icon, Action greenAction, Action redAction,
                                         Action closeAction, bool dismissable, bool enqueue)
    : PopupRequest(typeid(GenericPopupState), enqueue), _title(std::move(title)), _bodytext(std::move(bodytext)),
      _greentext(std::move(greentext)), _redtext(std::move(redtext)), _icon(std::move(icon)),
      _greenAction(std::move(greenAction)), _redAction(std::move(redAction)), _closeAction(std::move(closeAction)),
      _dismissable(dismissable) {}

// An OK popup whose button has no action, so pressing it only closes the message.
GenericPopupRequest GenericPopupRequest::GetInfoPopup(LocalizedString title, LocalizedString body, Sprite icon,
                                                      bool dismissable, bool enqueue) {
    return GetOkPopup(title, body, icon, {}, dismissable, enqueue);
}

GenericPopupRequest GenericPopupRequest::GetOkPopup(LocalizedString title, LocalizedString body, Sprite icon,
                                                    Action okButtonAction, bool dismissable, bool enqueue) {
    // The close action is empty too, so dismissing the popup does not run `okButtonAction`.
    return {title, body, Key("ok"), {}, icon, okButtonAction, {}, {}, dismissable, enqueue};
}

GenericPopupRequest GenericPopupRequest::GetOkCancelPopup(LocalizedString title, LocalizedString body, Sprite icon,
                                                          Action okButtonAction, Action cancelButtonAction,
                                                          bool dismissable, bool enqueue) {
    const Action& cancel = cancelButtonAction;
    // The same action serves the red button and closing, so the caller hears of a refusal either
    // way.
    return {title, body, Key("ok"), Key("cancel"), icon, okButtonAction, cancel, cancel, dismissable, enqueue};
}

// The caller adds the cost itself: this only shows `extraCost` on the green button and spends
// nothing. Whoever passes `successAction` must charge the same amount.
GenericPopupRequest GenericPopupRequest::GetTooMuchParallelBuildsPopup(Action successAction, Action cancelAction,
                                                                       const TALMOEngine::Currencies& extraCost) {
    // Names the current limit of parallel builds, read at this moment.
    const LocalizedString body = Localization::Format(
        Key("too_many_builds"), Localization::Integer(KVBBuilderManager::Instance()->MaxBuildCount()));
    const LocalizedString hire =
        Localization::Format("{0} ({1})", Key("hire_extra_crane"), KVBUtilities::LocalizedString(extraCost));
    const Sprite icon = UISpriteAssetCollection::Instance()->GetAsset(KVBEnums::UISpriteType::Crane);
    // Dismissable, with closing treated as cancelling, and not enqueued. The setter returns a
    // reference to the temporary, so the result is copied from it before it goes. An extra cost of
    // 1 gold is positive and turns the green button gold.
    return GenericPopupRequest(Key("build"), body, hire, Key("cancel"), icon, successAction, cancelAction, cancelAction,
                               true, false)
        .SetGreenPaysGold(extraCost.ContainsPositive(TALMOEngine::Currencies::Gold));
}
