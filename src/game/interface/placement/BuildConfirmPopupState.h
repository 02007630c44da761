#pragma once

#include "base/Decimal.h"
#include "framework/localization/LocalizedString.h"
#include "game/interface/popups/PopupBaseState.h"

namespace TALMOEngine {
class Building;
class Currencies;
} // namespace TALMOEngine

/// Open for as long as a building hangs over the island. It takes the last steps of a purchase: the check of the place,
/// the crane, the price, and the hand-over to the builder. However else it closes, the placement is cancelled.
class BuildConfirmPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    using PopupBaseState::ClosePopup;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;

    /// Does nothing over a place where the building cannot stand.
    void Finish();
    void Cancel() { ClosePopup({}, false); }
    void CancelAndClose() { Cancel(); }
    void Flip();

    static LocalizedString GetHintKey(const Engine::Object& building);

private:
    void TryCancelBuild() const;
    void NormalFinish();
    void InstantFinish();
    void BuildAction(Handle<TALMOEngine::Building> building, Decimal extraGoldCost);
    /// Pays, and goes on only if that has succeeded, which may be after the player has seen to what was missing.
    void Pay(const TALMOEngine::Building& building, const TALMOEngine::Currencies& cost,
             Delegate<void(const TALMOEngine::Currencies&)> onPaid);
    void Place(Delegate<void(Engine::Object&)> onPlaced = {});

    bool _instantBuild = false;
    /// From the moment that it has been paid for; closing then leaves the builder alone.
    bool _buildConfirmed = false;
};
