/*
 * Runs the sale of one block, from the offer to the payment. `OpenPopup` takes the block from the
 * request and hands its price and kind of surface to the view; a tap on a price button comes back
 * through `BuyWith`, which closes the popup and then has `Buy` spend the money. The block is
 * unlocked only in the callback of a successful payment, and the statistics are counted after
 * that.
 */
#include "game/city/expansions/BuyExpansionPopupState.h"

#include "game/analytics/Analytics.h"
#include "game/city/expansions/BuyExpansionPopupRequest.h"
#include "game/city/expansions/BuyExpansionPopupView.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"

using TALMOEngine::Currencies;

namespace {

/// A block of more water than land is sold as a stretch of sea.
bool IsAtSea(const ExpansionBlock& block) {
    const auto water = std::ranges::count_if(block.Cells(), [](const TALMOEngine::GridElement* cell) {
        return cell->Type() == KVBEnums::SurfaceType::Water;
    });
    // Strictly more than half: of 100 available cells, 51 of water make a sea block and 50 do not.
    return 2 * water > block.AvailableElements();
}

void CountPurchase(const Currencies& spent) {
    KVBGameStats* stats = KVBGameStats::InstanceIfAvailable();
    if (!stats)
        return;
    stats->AddNumberOfExpansionsPurchased(1);
    if (!spent.ContainsPositive(Currencies::Gold))
        return;
    stats->AddNumberOfExpansionsPurchasedWithGold(1);
    KVB::Analytics::SpendVirtualCurrency(Currencies::Gold, "expansion", spent.GetValue(Currencies::Gold).ToInt64());
}

void Buy(const Handle<ExpansionBlock>& block, const Currencies& cost) {
    // A second tap on the sign leaves a second offer in the queue.
    if (!block || !block->CanUnlock())
        return;
    // The callback gets the outcome and what was spent; if the payment fails, the block stays
    // locked and nothing is counted.
    KVBGameState::Instance()->SpendCurrencies(cost, Bind(block, [block, cost](bool success, const Currencies& spent) {
                                                  if (!success)
                                                      return;
                                                  block->Parent().UnlockBlock(*block, cost);
                                                  CountPurchase(spent);
                                              }));
}

} // namespace

void BuyExpansionPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    KVB::Analytics::ScreenView("buy_expansion");
}

void BuyExpansionPopupState::OpenPopup(const PopupRequest& request) {
    // A request of another type would make this cast throw, and the block must still be loaded, as
    // it is dereferenced below.
    _block = dynamic_cast<const BuyExpansionPopupRequest&>(request).Block();
    auto& view = ViewAs<BuyExpansionPopupView>();
    view.SetPrice(_block->Price());
    view.SetAtSea(IsAtSea(*_block));
}

void BuyExpansionPopupState::BuyWith(std::string_view currency) {
    if (!_block)
        return ClosePopup();
    // The handle and the cost are copied into the callback, so the later payment reads nothing
    // from this state.
    ClosePopup([block = _block, cost = Currencies(currency, _block->Price().GetValue(currency))] { Buy(block, cost); });
}
