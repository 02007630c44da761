/*
 * Works through an island's demolitions in the order of their spots, and removes tiles from the
 * grid. DestroyBuilding queues a building, DestroyNext hands the first one to its own demolish
 * routine, and that building's DestroyedEvent leads to EndCurrentDestroyAction, which starts the
 * next. The building being demolished is held apart from the queue, so DemolishList joins the two.
 * An end that lies a second or more in the past becomes the next start, which lets the chain catch
 * up.
 */
#include "game/world/buildings/Destroyer.h"

#include "base/Immortal.h"
#include "framework/time/Timing.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/world/buildings/Building.h"

namespace TALMOEngine {

using TALMO::Scheduling::Timing::GameTime;

Destroyer::Destroyer()
    : _destroyQueue([](const Handle<Building>& a, const Handle<Building>& b) {
          // Spots 2 and 3 give -1; 3 and 2 give 0, as do equal spots.
          return a->SpotInDestroyQueue() < b->SpotInDestroyQueue() ? -1 : 0;
      }) {}

Event<>& Destroyer::NotificationEvent() {
    static Immortal<Event<>> event;
    return *event;
}

void Destroyer::OnGridDeserialized() {
    UpdateNotification();
    if (KVBGameStats* stats = KVBGameStats::InstanceIfAvailable())
        TileDestroyedEvent += Bind(stats, &KVBGameStats::OnTileDestroyed);
}

std::vector<Handle<Building>> Destroyer::DemolishList() const {
    std::vector<Handle<Building>> list = _destroyQueue.List();
    if (IsDestroying())
        list.insert(list.begin(), _currentlyDestroying);
    return list;
}

bool Destroyer::IsListed(const Building& building) const {
    return std::ranges::any_of(DemolishList(), [&](const Handle<Building>& listed) { return listed == &building; });
}

// Adds up the list as far as the building asked for: with 20 seconds left on the current one and
// two waiting that take 60 and 30, the last gets 110.
double Destroyer::GetTimeTillDestroyed(const Building& building) const {
    double time = 0;
    for (const Handle<Building>& listed : DemolishList()) {
        time += listed == _currentlyDestroying ? listed->DemolishTimeLeft() : listed->DemolishTime();
        if (listed == &building)
            return time;
    }
    Log::Error("The Building is not in the destroyQueue");
    return 0;
}

void Destroyer::DestroyBuilding(Building& building) {
    // One whose record could not be read has no state to be demolished from, and goes at once.
    if (building.IsRecordUnreadable()) {
        DestroyTile(&building.Tile());
        return;
    }
    // Read before SetInDemolishingState can change it. A building that was already waiting would
    // pass the second test below and enter the queue twice.
    const bool canBeQueued = building.State() == BuildingState::Normal;
    building.SetInDemolishingState(IsDestroying() ? DemolishList().back()->SpotInDestroyQueue() + 1 : 1);
    // A building that has refused would hold up the queue for good.
    if (canBeQueued && building.State() == BuildingState::WaitingForDemolishing)
        EnqueueBuilding(building, true);
}

void Destroyer::EnqueueBuilding(Building& building, bool startDestroyingIfPossible) {
    _destroyQueue.Enqueue(building);
    if (IsDestroying() || !startDestroyingIfPossible)
        UpdateNotification();
    else
        DestroyNext(GameTime());
}

void Destroyer::SetCurrentlyDestroying(Building& building) {
    if (IsDestroying())
        Log::Warning("Cant set a new building to be destroyed. The destroyer is already destroying another building");
    _currentlyDestroying = building;
    // The record holds no spot for a demolition that has started, and those that follow count on from this one.
    building.SetSpotInDestroyQueue(std::max(building.SpotInDestroyQueue(), 0));
    building.DestroyedEvent += Bind(this, &Destroyer::EndCurrentDestroyAction);
}

void Destroyer::DestroyNext(double startTime) {
    if (IsDestroying() || _destroyQueue.Count() == 0) {
        Log::Warning("Cant destroy next building. {}",
                     IsDestroying() ? "The destroyer hasnt finished destroying yet" : "Queue is empty!");
        return;
    }
    Building& building = *_destroyQueue.Dequeue();
    // Set before the demolition starts, so that the building, which has just left the queue, is
    // still on DemolishList.
    SetCurrentlyDestroying(building);
    building.StartDemolishing(startTime);
    UpdateNotification();
}

void Destroyer::FastForward(double time) {
    if (IsDestroying() || _destroyQueue.Count() == 0) {
        Log::Warning("Cant fastforward since {}",
                     IsDestroying() ? "there is a destroyment in progress!!" : "the destroyqueue is empty");
        return;
    }
    DestroyNext(GameTime() - time);
}

void Destroyer::EndCurrentDestroyAction(Building&, double endedAtTime) {
    // Unbinding matters for a cancelled building: it may be destroyed later, and that must not
    // move the queue on.
    if (IsDestroying())
        std::exchange(_currentlyDestroying, nullptr)->DestroyedEvent -= Bind(this, &Destroyer::EndCurrentDestroyAction);
    if (_destroyQueue.Count() == 0) {
        UpdateNotification();
        return;
    }
    // With an end at 700 and the clock at 1000, FastForward(300) starts the next demolition at
    // 700. Less than a second, or a value that is not finite, counts as now.
    const double elapsed = GameTime() - endedAtTime;
    if (elapsed >= 1 && std::isfinite(elapsed))
        FastForward(elapsed);
    else
        DestroyNext(GameTime());
}

void Destroyer::CancelDestroyBuilding(Building& building) {
    if (_currentlyDestroying == &building)
        EndCurrentDestroyAction(building, GameTime());
    else
        _destroyQueue.Remove(building);
    UpdateNotification();
}

void Destroyer::FinishAll() {
    if (IsDestroying())
        _currentlyDestroying->FinishDemolishing();
    // Walks a copy, as the queue may change while its buildings are being finished.
    for (const Handle<Building>& building : std::vector(_destroyQueue.List())) {
        building->StartDemolishing(GameTime());
        building->FinishDemolishing();
    }
}

void Destroyer::DestroyTile(GridTile* tile) {
    using enum GridTile::Status;
    if (!tile || tile->GetStatus() == Destroyed)
        return;
    // Status and placement are read first, because the steps below change them and the event has
    // to tell how things were.
    const GridTile::Status priorStatus = tile->GetStatus();
    IsometricGrid* grid = tile->Grid();
    const bool wasPlaced = priorStatus == Created || priorStatus == Moving || (grid && grid->Holds(*tile));

    if (auto* building = tile->Owner().Get<Building>(); building && IsListed(*building))
        CancelDestroyBuilding(*building);
    if (grid)
        grid->RemoveTile(*tile);
    // Set before the event, so that a listener calling DestroyTile for the same tile is turned
    // away at the top. The object goes last, since the event still hands out its tile.
    tile->SetStatus(Destroyed);
    if (wasPlaced)
        TileDestroyedEvent(*tile, priorStatus);
    tile->Owner().Destroy();
}

} // namespace TALMOEngine
