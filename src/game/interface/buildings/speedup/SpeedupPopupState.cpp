/*
 * Offers to finish all of the island's work at one price, worked out on entering. Enter either
 * shows that price or closes at once if there is nothing to pay for. Confirm checks again that
 * work remains, charges the stored price, and finishes the buildings only after the payment
 * succeeds.
 */
#include "game/interface/buildings/speedup/SpeedupPopupState.h"

#include "framework/localization/Localization.h"
#include "game/analytics/Analytics.h"
#include "game/city/islands/Calvoria.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/buildings/speedup/SpeedupPopupView.h"

using TALMOEngine::Currencies;

void SpeedupPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    _cost = Calvoria::GetTotalSpeedupCost();
    if (_cost.IsEmpty())
        ClosePopup();
    else
        ViewAs<SpeedupPopupView>().UpdateInfo(Localization::Integer(_cost.GetValue(Currencies::Gold)));
}

void SpeedupPopupState::OpenPopup(const PopupRequest&) {
    KVB::Analytics::ScreenView("speedup");
}

void SpeedupPopupState::Confirm() {
    // The fresh total only tells whether any work is left. The charge is still the stored _cost,
    // which the player has seen.
    if (Calvoria::GetTotalSpeedupCost().IsEmpty())
        return ClosePopup();
    const std::int64_t gold = _cost.GetValue(Currencies::Gold).ToInt64();
    // A failed payment leaves the popup open and the buildings untouched.
    KVBGameState::Instance()->SpendCurrencies(_cost, Bind(this, [this, gold](bool success, const Currencies&) {
                                                  if (!success)
                                                      return;
                                                  KVB::Analytics::SpendVirtualCurrency(Currencies::Gold, "speedup",
                                                                                       gold);
                                                  Calvoria::SpeedupAllBuildings();
                                                  ClosePopup();
                                              }));
}
