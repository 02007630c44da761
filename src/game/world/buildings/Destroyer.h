#pragma once

#include "framework/utilities/PriorityQueue.h"
#include "game/world/grid/IsometricGrid.h"

namespace TALMOEngine {

class Building;

/// Demolishes an island's buildings one after another, and removes tiles at once.
///
/// Each demolition starts when the one before it ended, so a queue is worked off even while the game is closed.
class Destroyer final : public Engine::Component, public IGridListener {
public:
    Destroyer();

    /// Raised when the queue of any island may have changed, for the badge that tells of work going on.
    static Event<>& NotificationEvent();

    bool IsDestroying() const { return static_cast<bool>(_currentlyDestroying); }
    /// The building that is being demolished, then those that wait.
    std::vector<Handle<Building>> DemolishList() const;
    /// In game seconds; 0, with an error, for a building that is not on the list.
    double GetTimeTillDestroyed(const Building& building) const;

    /// Puts a building in its normal state at the end of the queue.
    void DestroyBuilding(Building& building);
    /// The speed-up: the whole queue goes in the scheduler's next pass.
    void FinishAll();
    /// Takes a tile off its grid and out of the save, and destroys its object. Nothing for null.
    void DestroyTile(GridTile* tile);

    // For `Building`, which restores its place after a load and gives it up when cancelled.
    void EnqueueBuilding(Building& building, bool startDestroyingIfPossible);
    void SetCurrentlyDestroying(Building& building);
    void CancelDestroyBuilding(Building& building);

    void DestroyNext(double startTime);
    /// Starts the next demolition as if that had been `time` seconds ago.
    void FastForward(double time);
    void UpdateNotification() const { NotificationEvent()(); }

    void OnGridDeserialized() override;

    /// With the status that the tile had. Not raised for a copy that was never placed.
    Event<GridTile&, GridTile::Status> TileDestroyedEvent;

private:
    void EndCurrentDestroyAction(Building& building, double endedAtTime);
    bool IsListed(const Building& building) const;

    Engine::Models::PriorityQueue<Handle<Building>> _destroyQueue;
    Handle<Building> _currentlyDestroying;
};

} // namespace TALMOEngine
