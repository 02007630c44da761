/*
 * Keeps one block's cells, its saved record and its way from locked to owned. The constructor
 * restores the record and counts the cells; `UpdateCanUnlock` then puts the block up for sale when
 * a neighbour is owned, and `UpdateBuySign` makes the sign on the ground match. A tap on the sign
 * requests the purchase popup, and a purchase ends in `Unlock`, which updates this block and then
 * its neighbours, so that sales spread outward from owned land.
 */
#include "game/city/expansions/ExpansionBlock.h"

#include "framework/storage/Storage.h"
#include "game/city/expansions/BuyExpansionPopupRequest.h"
#include "game/city/expansions/ExpansionPrices.h"
#include "game/city/expansions/KVBBuySign.h"
#include "game/city/expansions/KVBExpansionCostProperties.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/interface/popups/PopupManager.h"
#include "game/world/Clickable.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"

using namespace TALMOEngine;

namespace {

// A record without the key gives an empty bag, so callers need not tell a missing entry from an
// empty one.
Currencies BagOf(const Save::Dictionary& record, std::string_view key) {
    const Save::Value* value = record.Find(key);
    return value ? Currencies::NonNull(value->Try<Currencies>()) : Currencies();
}

} // namespace

// The parent must already know its grid and block size, because the record's key, the origin and
// the cells are worked out from them here.
ExpansionBlock::ExpansionBlock(KVBExpansions& parent, const KVBExpansionDefinition& definition)
    : _parent(parent), _definition(definition) {
    using TALMO::Storage::Storage;
    IsometricGrid& grid = parent.Grid();
    const std::string& gridKey = grid.Owner().Require<Serializing>().StorageKey();
    _state = Storage::Get(TALMO::Storage::StorageLifecycle::Game)
                 ->GetDictionary(fmt::format("{}_Expansion[{},{}]", gridKey, U(), V()));
    // Only missing keys get their defaults; what an earlier session saved stays.
    if (!_state->Contains(UnlockedKey))
        _state->Set(UnlockedKey, false);
    if (!_state->Contains(BoughtForKey))
        _state->Set(BoughtForKey, nullptr);
    _unlocked = _state->Find(UnlockedKey)->Try<bool>().value_or(false);

    for (int v = Origin().v; v < Origin().v + Size().v; ++v)
        for (int u = Origin().u; u < Origin().u + Size().u; ++u)
            if (grid.IsWithinBounds(u, v))
                _cells.push_back(&grid.At(u, v));
    for (GridElement* cell : _cells) {
        // Cells off the grid are in neither count, yet the fractions divide by the full block
        // size, so a block that hangs over the edge is cheaper and may be too little visible to be
        // sold.
        _availableElements += cell->Type() > KVBEnums::SurfaceType::None;
        _visibleElements += cell->IsVisible();
        cell->SetUnlocked(_unlocked);
    }
}

GridSize ExpansionBlock::Size() const {
    return _parent.BlockSize();
}

bool ExpansionBlock::UnlockedWithGold() const {
    return BagOf(*_state, BoughtForKey).ContainsPositive(Currencies::Gold);
}

std::string ExpansionBlock::ToString() const {
    return fmt::format("[ExpansionBlock: U={0}, V={1}, Origin={2}, Size={3}, Unlocked={4}]", U(), V(),
                       Origin().ToString(), Size().ToString(), _unlocked ? "True" : "False");
}

Currencies ExpansionBlock::Price() {
    // A settled price is returned as it is, so later changes in income or in the gold counter do
    // not move it. A block with nothing to build on gets the empty bag and no price is saved.
    if (Currencies settled = BagOf(*_state, PriceKey); !settled.IsEmpty() || _availableElements == 0)
        return settled;

    KVBExpansionCostProperties& table = *KVBExpansionCostProperties::Instance();
    const Decimal fraction(AvailableFraction());
    const Decimal fullCash = table.FeatureEnabled() ? table.GetCashCost() : _parent.ProfitBasedCashCost();
    // With half of the cells available, a full cash cost of 200000 and a counter of 0, this gives
    // 100000 cash, and 12.5 gold rounded up to 15.
    const Currencies price{{Currencies::Cash, ExpansionPrices::Cash(fullCash * fraction)},
                           {Currencies::Gold, ExpansionPrices::Gold(fraction, KVBExpansions::GoldCostCounter())}};
    _state->Set(PriceKey, price);
    return price;
}

bool ExpansionBlock::Unlock(const std::optional<Currencies>& spent) {
    if (!CanUnlock()) {
        Log::Warning("Unlocked || !CanUnlock  ({0} {1})", _unlocked ? "True" : "False", "False");
        return false;
    }
    // Set before the updates below, since the neighbours look at this flag to learn whether they
    // touch owned land.
    _unlocked = true;
    _state->Set(UnlockedKey, true);
    _state->Set(BoughtForKey, spent ? Save::Value(*spent) : Save::Value());
    for (GridElement* cell : _cells)
        cell->SetUnlocked(true);
    // Must come before `UpdateBuySign`, which destroys the sign that the reward's chest belongs
    // to.
    if (spent && !spent->IsEmpty())
        RewardPurchase(*spent);

    UpdateCanUnlock();
    UpdateBuySign();
    // A neighbour that unlocks automatically asks the parent to do so from within this loop, so
    // this block's own state has to be complete by now.
    for (ExpansionBlock* neighbour : Neighbours()) {
        neighbour->UpdateCanUnlock();
        neighbour->UpdateBuySign();
    }
    return true;
}

// The counter moves with every paid purchase, but the gold is handed out through the sign, so a
// block without one gives none.
void ExpansionBlock::RewardPurchase(const Currencies& spent) {
    const bool withGold = spent.ContainsPositive(Currencies::Gold);
    KVBExpansions::SetGoldCostCounter(ExpansionPrices::NextGoldCostCounter(KVBExpansions::GoldCostCounter(), withGold));
    const int reward = ExpansionPrices::ChestReward(_parent.BlocksGained(), withGold);
    if (_buySign)
        _buySign->Owner().Require<KVBBuySign>().Buy(reward);
}

// The four blocks that share a side, without the diagonal ones; places where the parent has no
// block are dropped.
std::vector<ExpansionBlock*> ExpansionBlock::Neighbours() const {
    std::vector<ExpansionBlock*> neighbours{_parent.GetBlock(U(), V() - 1), _parent.GetBlock(U() + 1, V()),
                                            _parent.GetBlock(U(), V() + 1), _parent.GetBlock(U() - 1, V())};
    std::erase(neighbours, nullptr);
    return neighbours;
}

void ExpansionBlock::UpdateCanUnlock() {
    const bool touchesOwnedLand = !_unlocked && std::ranges::any_of(Neighbours(), &ExpansionBlock::Unlocked);
    // Goes on only when the flag has just turned true and the block is visible enough, so the
    // event is not raised again while it stays for sale. The flag is always replaced, so one given
    // by `SetCanUnlock` lasts only until this runs with no owned neighbour.
    if (std::exchange(_canUnlock, touchesOwnedLand) || !CanUnlock())
        return;
    _parent.ExpansionCanUnlockChangedEvent(*this);
    if (_definition.automaticUnlock)
        _parent.UnlockBlock(*this, Currencies::Zero());
}

void ExpansionBlock::UpdateBuySign() {
    if (!_parent.IsShowingSigns())
        return;
    if (CanUnlock() && !_buySign) {
        // Placing can fail for want of a free cell; the handle then stays null and the next update
        // tries again.
        _buySign = KVBBuySign::PlaceOn(*this, _parent.BuySignTemplate());
        if (_buySign)
            Clickable::Instance(*_buySign).OnClickEvent += Bind(this, &ExpansionBlock::OnBuySignClick);
    } else if (!CanUnlock() && _buySign) {
        Clickable::Instance(*_buySign).OnClickEvent -= Bind(this, &ExpansionBlock::OnBuySignClick);
        // The handle is cleared before the tile is destroyed, so it does not point at a tile on
        // its way out.
        _parent.Grid().Island().Destroyer().DestroyTile(std::exchange(_buySign, nullptr).Get());
    }
}

void ExpansionBlock::OnBuySignClick() {
    PopupManager::Instance()->RequestPopup(BuyExpansionPopupRequest(*this));
}
