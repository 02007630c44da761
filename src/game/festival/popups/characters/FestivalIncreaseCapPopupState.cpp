#include "game/festival/popups/characters/FestivalIncreaseCapPopupState.h"

#include "game/economy/KVBGameState.h"
#include "game/festival/core/Festival.h"
#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"
#include "game/festival/popups/characters/FestivalCharacterPopupViews.h"
#include "game/festival/requirements/FestivalRewardAcceptedRequirement.h"

namespace KVBFestivalSystem {
namespace {

/// Whether more may still go into its wallet: not once it has ended, nor while only its reward is left to claim.
bool TakesCurrencies(const Festival& festival) {
    const FestivalPhase* phase = festival.CurrentPhase();
    return phase && !phase->GetFirstRequirement<FestivalRewardAcceptedRequirement>();
}

} // namespace

void FestivalIncreaseCapPopupState::OpenPopup(const PopupRequest& request) {
    const auto& increase = dynamic_cast<const FestivalIncreaseCapPopupRequest&>(request);
    _festivalStopped.Cancel();
    if (increase.Festival())
        _festivalStopped = increase.Festival()->FestivalStoppedEvent.Subscribe(Bind(this, [this] { ClosePopup(); }));
    ViewAs<FestivalIncreaseCapPopupView>().CreateItem(increase);
}

void FestivalIncreaseCapPopupState::IncreaseCap(const std::shared_ptr<Festival>& festival, FestivalCurrencyType kind) {
    // A festival that has ended keeps its wallet for a while, but no gold may go into it.
    if (Closed() || !festival || !TakesCurrencies(*festival) || !festival->Props()) {
        ClosePopup();
        return;
    }
    const FestivalWallet& wallet = festival->Wallet();
    if (wallet.SoftCap().GetValue(kind) == wallet.HardCap().GetValue(kind))
        return;
    const TALMOEngine::Currencies price{
        {TALMOEngine::Currencies::Gold, Decimal(festival->Props()->WalletCapIncreaseGoldCost().GetValue(kind))}};
    const std::weak_ptr<Festival> paidFor = festival;
    const Handle<FestivalIncreaseCapPopupState> self(this);
    KVBGameState::Instance()->SpendCurrencies(
        price, [paidFor, kind, self](bool success, const TALMOEngine::Currencies& spent) {
            if (!success)
                return;
            // Gold that was bought first may arrive after the festival's end; the player then gets it back.
            const auto festival = paidFor.lock();
            if (!festival || !TakesCurrencies(*festival)) {
                KVBGameState::Instance()->GiveCurrencies(spent);
                return;
            }
            festival->Wallet().IncreaseToHardCap(kind);
            if (self)
                self->ClosePopup();
        });
}

} // namespace KVBFestivalSystem
