/*
 * Decides when and where an island gets its chest, and keeps that state in the save.
 * StartChestDrop sets a drop time and waits for it in the Timer state; SetChestReady runs when it
 * has come, and DropChest puts the chest on a cell and moves on to Dropped. SetState saves and
 * announces each change it makes. The drop time is an absolute UTC time, so time spent away
 * counts.
 */
#include "game/city/chests/KVBDropChestManager.h"

#include "framework/routines/ActionInvoker.h"
#include "framework/utilities/ExtensionMethods.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Building.h"
#include "packages/query/Queries.h"
#include "packages/query/RandomSelection.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

using namespace TALMOEngine;
namespace ActionInvoker = KVB::Extensions::ActionInvoker;

namespace {

constexpr std::string_view StateKey = "state";
constexpr std::string_view DropTimeKey = "dropTime";

const Platform::Clocks& Clocks() {
    return Platform::Get<Platform::Clocks>();
}

} // namespace

KVBDropChestManager::KVBDropChestManager(IsometricIsland& island, Settings settings)
    : _island(island), _settings(std::move(settings)) {}

void KVBDropChestManager::OnCreate() {
    if (_settings.defaultFallbackDropChestLocations.empty())
        Log::Error("({})KVBDropChestManager.DefaultFallbackDropChestLocations must have atleast 1 grid index!",
                   Owner().Name());
}

float KVBDropChestManager::RemainingTimeUntilDrop() const {
    return std::max(0.0f, static_cast<float>((_dropTime - Clocks().UtcNow()).TotalSeconds()));
}

void KVBDropChestManager::OnDeserialize(const Save::Value& record) {
    using WEXA::ExtensionMethods::GetValue;
    const Save::Dictionary& values = *record.As<Save::DictionaryPtr>();
    _state = static_cast<ChestState>(GetValue(values, StateKey, 0));
    // Without a saved time the drop time is now, so a saved Timer state has nothing left to wait
    // for.
    _dropTime = DateTime::Unpack(GetValue(values, DropTimeKey, Clocks().UtcNow().Pack(Clocks())), Clocks());
}

void KVBDropChestManager::OnDeserialized() {
    if (_state == ChestState::Timer)
        AwaitDropTime();
    else if (_state == ChestState::Disabled)
        StartChestDrop();
    StateChangedEvent();
}

void KVBDropChestManager::OnSerialize(const Save::DictionaryPtr& record) {
    record->Set(StateKey, static_cast<int>(_state));
    record->Set(DropTimeKey, _dropTime.Pack(Clocks()));
}

void KVBDropChestManager::StartChestDrop() {
    // Set before SetState, which writes it to the save.
    _dropTime = Clocks().UtcNow().AddHours(_settings.droppingTimerHours);
    SetState(ChestState::Timer);
    // Must follow SetState, which would cancel the call scheduled here.
    AwaitDropTime();
}

void KVBDropChestManager::AwaitDropTime() {
    // With a timer of 4 hours and 3 of them spent away, 3600 seconds remain. Past the drop time
    // the remainder is clamped to 0, and the chest is ready without a wait.
    if (const float remaining = RemainingTimeUntilDrop(); remaining > 0)
        ActionInvoker::Invoke(*this, Bind(this, &KVBDropChestManager::SetChestReady), remaining, true);
    else
        SetChestReady();
}

void KVBDropChestManager::SetState(ChestState state) {
    ActionInvoker::CancelInvoke(*this, Bind(this, &KVBDropChestManager::SetChestReady));
    _state = state;
    Owner().Require<Serializing>().Serialize();
    StateChangedEvent();
}

GridIndex KVBDropChestManager::DropChest() {
    // The cells of a building that is being moved only look free.
    const GridIndex cell = _island->Builder().IsBuilding() ? GridIndex::Invalid : FindChestDropLocation();
    if (cell.IsInvalid() || !_island->Builder().BuildAt(_settings.dropChestTemplate, cell, false, true))
        return GridIndex::Invalid;
    // Reached only once the chest is built; after a failure the state is unchanged, and DropChest
    // can be called again.
    SetState(ChestState::Dropped);
    return cell;
}

GridIndex KVBDropChestManager::FindChestDropLocation() const {
    IsometricGrid& grid = _island->Grid();
    std::vector<GridIndex> forSale;
    std::vector<GridIndex> owned;
    for (const GridElement& cell : grid.Elements()) {
        if (!IsLandOrBeach(cell.Type()) || cell.Tile())
            continue;
        // A locked cell without a buy sign goes into neither list.
        if (cell.Unlocked())
            owned.push_back(cell.Index());
        else if (_settings.hasBuySign(cell.Index()))
            forSale.push_back(cell.Index());
    }
    // The chest is forced into its place, which must not cost the player a building.
    std::vector<GridIndex> fallback =
        OrvaneLinq::FindAll(_settings.defaultFallbackDropChestLocations, [&](GridIndex cell) {
            // Another kind of tile on the cell does not rule it out, nor does the cell's surface
            // or lock.
            return !grid.TileAt(cell) || !grid.TileAt(cell)->Owner().Get<Building>();
        });

    // The first list that has a cell wins: with 2 cells for sale and 30 owned, the pick is one of
    // the 2. A DropChest there stays shut until the land is unlocked.
    for (const std::vector<GridIndex>* cells : {&forSale, &owned, &fallback})
        if (!cells->empty())
            return OrvaneLinq::PickRandom(*cells);
    return GridIndex::Invalid;
}
