// What the city passes on to the player from the game server.

#include "game/city/islands/Calvoria.h"

#include "framework/localization/Localization.h"
#include "framework/time/Timing.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/online/KVBWebService.h"
#include "game/progression/rewards/ReceiveRewardPopupRequest.h"
#include "game/shell/KVBGameConstants.h"
#include "platform/Services.h"
#include "platform/Window.h"

using namespace Localization;
using TALMOEngine::Currencies;

namespace {

constexpr std::string_view ShownVersionKey = "shownUpdatePopupVersion";
constexpr std::string_view ShownTimestampKey = "shownUpdatePopupTimestamp";
// Two days, or 172800 seconds.
constexpr double SecondsBetweenPrompts = 2 * 24 * 60 * 60;

} // namespace

// The undelivered currencies are cleared only once they have been handed on, and they must be
// cleared then, or the next finished request would deliver them a second time.
void Calvoria::PullRequestFinished() {
    KVBWebService& service = *KVBWebService::Instance();
    if (service.UpdateAvailable())
        PromptForUpdate();
    if (!service.Undelivered().IsEmpty()) {
        DeliverCurrencies(service.Undelivered());
        service.ClearUndelivered();
    }
}

// Stays quiet only if both hold: this same version has already prompted, and less than two days
// have passed. A prompt 100000 seconds after the last one is suppressed and one after 200000 is
// shown, while a changed version prompts at once.
void Calvoria::PromptForUpdate() {
    KVBGameState& state = *KVBGameState::Instance();
    const double now = TALMO::Scheduling::Timing::UtcNow();
    if (state.GetValue(ShownVersionKey, "") == KVBGameConstants::Version &&
        now - state.GetValue(ShownTimestampKey, 0.0) < SecondsBetweenPrompts)
        return;
    // Stored when the popup is requested and not when it is answered, so declining also starts the
    // two days.
    state.SetValue(ShownVersionKey, KVBGameConstants::Version);
    state.SetValue(ShownTimestampKey, now);
    PopupManager::Instance()->RequestPopup(GenericPopupRequest(Key("update_available"), Key("update_older_version"),
                                                               Key("update_go"), Key("not_now"), {}, &UpdateConfirmed,
                                                               {}, {}, false, false));
}

// Static, so the popup can still call it after the city that asked has been destroyed.
void Calvoria::UpdateConfirmed() {
    Platform::Get<Platform::Window>().OpenAddress(KVBGameConstants::UpdateUrl());
}

// XP without cash or gold gets a plain info popup and is granted right here. Any other mix goes to
// the reward popup request, and this method grants nothing itself, so do not add a grant to that
// branch without checking what the request does. For example, 50 XP alone shows "50 XP", but 50 XP
// with 10 gold takes the second way.
void Calvoria::DeliverCurrencies(const Currencies& currencies) {
    if (currencies.ContainsPositive(Currencies::XP) && !currencies.ContainsPositive(Currencies::Cash) &&
        !currencies.ContainsPositive(Currencies::Gold)) {
        const LocalizedString amount = Concat(Integer(currencies.GetValue(Currencies::XP)), Literal(" XP"));
        PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetInfoPopup(
            EmptyLocalizedString, Format(Key("you_have_received"), amount), {}, true, true));
        KVBGameState::Instance()->GiveCurrencies(currencies);
    } else {
        PopupManager::Instance()->RequestPopup(ReceiveRewardPopupRequest(currencies));
    }
}
