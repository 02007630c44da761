// What the prices of an island's blocks go by.

#include "game/city/expansions/KVBExpansions.h"

#include "framework/storage/Storage.h"
#include "framework/storage/StorageDictionary.h"
#include "game/city/expansions/ExpansionPrices.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/shell/KVBGameConstants.h"

using namespace TALMOEngine;

namespace {

constexpr std::string_view ProfitPerHourKey = "KVBExpansions.profitPerHour";
constexpr std::string_view UsedElemsKey = "KVBExpansions.usedElems";
constexpr std::string_view UnusedElemsKey = "KVBExpansions.unusedElems";
// Kept at the root of the game's storage and not in an island's record, which is what lets all
// islands share it.
constexpr std::string_view GoldCostCounterKey = "ExpansionsGoldCostCounter";

KVB::StorageDictionary GameRoot() {
    return KVB::StorageDictionary(TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->RootNode());
}

Decimal CashPerHour(const KVBGameStats& stats) {
    return stats.GlobalProfitPerHour().GetValue(Currencies::Cash);
}

} // namespace

int KVBExpansions::GoldCostCounter() {
    return GameRoot().Get(GoldCostCounterKey, 0);
}

void KVBExpansions::SetGoldCostCounter(int counter) {
    GameRoot().Set(GoldCostCounterKey, counter);
}

// The profit and the blocks gained are taken as they are now, the cell counts as they were when
// first asked for. Filling up the land later therefore does not change what is passed on here.
Decimal KVBExpansions::ProfitBasedCashCost() {
    return ExpansionPrices::ProfitBasis{.profitPerHour = ProfitPerHour(),
                                        .usedElements = UsedElements(),
                                        .unusedElements = UnusedElements(),
                                        .blocksGained = BlocksGained(),
                                        .minProfitPerHour = KVBGameConstants::minProfitPerHourForCashCost,
                                        .baseRoi = KVBGameConstants::baseRoiExpansion,
                                        .extraRoi = KVBGameConstants::extraRoiExpansion}
        .CashCost();
}

// While there are statistics the current rate replaces the kept one at each call. The kept one,
// from the save or from an earlier call, serves when there are none. The first call also fixes the
// cell counts, through CalculatePriceVariables.
Decimal KVBExpansions::ProfitPerHour() {
    if (_profitPerHour == NotComputed)
        CalculatePriceVariables();
    if (const KVBGameStats* stats = KVBGameStats::InstanceIfAvailable())
        _profitPerHour = CashPerHour(*stats);
    return _profitPerHour;
}

// Once counted the number stays, and is saved, so later building does not alter it.
int KVBExpansions::UsedElements() {
    if (_usedElems == NotComputed)
        CalculatePriceVariables();
    return _usedElems;
}

int KVBExpansions::UnusedElements() {
    if (_unusedElems == NotComputed)
        CalculatePriceVariables();
    return _unusedElems;
}

// Sets all three values together, whichever was asked for, and saves them. Of 30 owned and fully
// visible cells, 12 with a tile on them give 12 used and 18 unused.
void KVBExpansions::CalculatePriceVariables() {
    _profitPerHour = CashPerHour(*KVBGameStats::Instance()).Floor();
    // Both start from NotComputed, which is -1, and must be zero before they are counted up.
    _usedElems = _unusedElems = 0;
    for (const GridElement& cell : _grid->Elements())
        if (cell.Unlocked() && cell.Type() >= KVBEnums::SurfaceType::None && cell.IsFullyVisible())
            ++(cell.Tile() ? _usedElems : _unusedElems);
    SaveRecord();
}

void KVBExpansions::OnSerialize(const Save::DictionaryPtr& record) {
    record->Set(ProfitPerHourKey, _profitPerHour);
    record->Set(UsedElemsKey, _usedElems);
    record->Set(UnusedElemsKey, _unusedElems);
}

// A record without these entries leaves the values at NotComputed, so they are worked out at the
// first request.
void KVBExpansions::OnDeserialize(const Save::Value& record) {
    const KVB::StorageDictionary storage(record);
    _profitPerHour = storage.Get(ProfitPerHourKey, Decimal(NotComputed));
    _usedElems = storage.Get(UsedElemsKey, NotComputed);
    _unusedElems = storage.Get(UnusedElemsKey, NotComputed);
}
