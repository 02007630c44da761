#pragma once

#include "engine/scene/Template.h"
#include "framework/localization/LocalizedString.h"
#include "framework/storage/Serializing.h"
#include "game/economy/currencies/Currencies.h"
#include "game/world/buildings/BuildingProperty.h"
#include "game/world/buildings/BuildingState.h"
#include "game/world/buildings/IBuildingListener.h"
#include "game/world/grid/GridTile.h"

class OverlayProgress;

namespace Engine {
class Collider;
}

namespace TALMOEngine {

class GridTileIconManager;
class IsometricIsland;

/// Base of everything that is built and demolished. Both wait for a moment on the game clock, and so also end while the
/// game is closed.
///
/// A class that overrides one of the hooks calls this one's too.
class Building : public Engine::Component,
                 public ISerializingListener,
                 public IGridTileListener,
                 public IBuildingListener {
public:
    /// With a game time.
    using TimedBuildingEvent = Event<Building&, double>;

    /// What its template says. Times are in game seconds.
    struct Settings {
        /// The scaffold.
        Engine::Template constructionTemplate;
        Currencies initialPurchasePrice;
        int goldCostAtMax = 0;
        int instantGoldCost = 0;
        int constructionTime = 0;
        int constructionCranes = 1;
        int demolishTime = 0;
        bool checkForRoad = false;
        bool movable = false;
        bool destructible = false;
        /// The localization key of its name; the object's name if empty.
        std::string stringReference;

        Handle<TALMOEngine::Serializing> serializing;
        Handle<GridTile> tile;
        Handle<GridTileIconManager> gridTileIconManager;
    };

    explicit Building(Settings settings) : _settings(std::move(settings)) {}

    GridTile& Tile() const { return *_settings.tile; }
    TALMOEngine::Serializing& Serializing() const { return *_settings.serializing; }
    GridTileIconManager& Icons() const { return *_settings.gridTileIconManager; }
    /// Null until it stands on one, or hangs over one as a preview.
    IsometricIsland* Island() const;

    const Currencies& InitialPurchasePrice() const { return _settings.initialPurchasePrice; }
    int GoldCostAtMax() const { return _settings.goldCostAtMax; }
    int InstantGoldCost() const { return _settings.instantGoldCost; }
    int ConstructionTime() const { return _settings.constructionTime; }
    /// For this instance alone. It still counts when set from within `OnConstructionStarted`.
    void SetConstructionTime(int seconds) { _settings.constructionTime = seconds; }
    int ConstructionCranes() const { return _settings.constructionCranes; }
    int DemolishTime() const { return _settings.demolishTime; }
    bool ChecksForRoad() const { return _settings.checkForRoad; }
    bool Movable() const { return _settings.movable; }

    const std::string& CachedName() const { return Owner().Name(); }
    const std::string& LocalizationKey() const;
    LocalizedString LocalName() const;

    virtual Currencies PurchasePrice() const { return _settings.initialPurchasePrice; }
    virtual bool IsUnlocked() const { return true; }
    virtual std::vector<KVBEnums::BuildingProperty> ShownProperties() const { return {}; }
    virtual LocalizedString InfoText() const;
    /// The seconds between refreshes of its popup.
    virtual double InfoRefreshRate() const { return 60; }
    virtual bool CanSpeedup() const { return false; }
    virtual bool CanDemolish() const { return _settings.destructible; }
    virtual Engine::Sprite PopupIconSprite() const;
    /// Answers a tap on the building, its scaffold or one of its icons.
    virtual void ClickHandler(Engine::Object& /*target*/) {}

    /// Its record could not be read. It stands as it was found, and does nothing but answer a tap, so that the player
    /// can clear it; the record stays as it was until then.
    bool IsRecordUnreadable() const { return _isRecordUnreadable; }
    /// From the reader of the island's grid.
    virtual void OnRecordUnreadable();
    /// What a building's record says its state is, if it says so readably.
    static std::optional<BuildingState> StateIn(const Save::Value& record);

    BuildingState State() const { return _state; }
    /// Changes nothing else.
    void SetState(BuildingState state) { _state = state; }
    bool IsConstructed() const { return _state >= BuildingState::Normal; }

    // Roads

    virtual bool HasRoad() const { return _hasRoad; }
    virtual void SetHasRoad(bool hasRoad);
    /// Whether a road piece shares an edge with it right now.
    bool CheckForRoad() const;
    /// `road` is null after a move.
    virtual void OnAdjacentRoadsChanged(GridTile* road);
    void UpdateMissingRoadIcon();

    // Construction

    /// May be a little below zero when the end has just passed.
    double ConstructionTimeLeft() const;
    /// Cuts the wait short; the building completes in the scheduler's next pass.
    void FinishConstruction() { FinishWait(_constructionWait); }
    void SetProgressBar(bool resume);
    void HideProgressBar();
    /// Shows the scaffold in the building's place, and the building again.
    void SetConstructionSprite();
    void SetOriginalSprite();
    Engine::Renderer* TileRenderer() const { return Tile().Owner().Get<Engine::Renderer>(); }
    Engine::Collider* TileCollider2D() const;
    /// Of the scaffold while that is shown.
    Rect RendererBounds() const;

    // Demolition, which the island's `Destroyer` directs

    int SpotInDestroyQueue() const { return _spotInDestroyQueue; }
    void SetSpotInDestroyQueue(int spot) { _spotInDestroyQueue = spot; }
    /// All of its demolish time while it waits for its turn.
    double DemolishTimeLeft() const;
    virtual void SetInDemolishingState(int spot);
    /// `startTime` may lie in the past.
    virtual void StartDemolishing(double startTime);
    virtual void CancelDemolishment();
    /// Cuts the wait short; the building goes in the scheduler's next pass.
    void FinishDemolishing() { FinishWait(_demolishWait); }

    // Messages

    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnGridTileStatusChanged(GridTile::Status oldStatus) override;
    void OnGridTileHiddenChanged() override;
    void OnConstructionStarted() override { SetProgressBar(false); }
    void OnConstructionCompleted() override;
    void OnDemolishCompleted() override { FireDestroyedEvent(_demolishedTime); }

    TimedBuildingEvent ConstructionCompletedEvent;
    /// At the end of a demolition, with the time for which that was planned.
    TimedBuildingEvent DestroyedEvent;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void FireConstructionCompletedEvent(double time) { ConstructionCompletedEvent(*this, time); }
    virtual void FireDestroyedEvent(double time) { DestroyedEvent(*this, time); }

    /// Writes the record.
    void SaveRecord() const { Serializing().Serialize(); }
    /// Calls `ClickHandler`; for the buttons of icons.
    Action ClickAction() { return Bind(this, &Building::ClickSelf); }
    /// Runs `routine` on the game clock in place of the one that `slot` holds.
    void Restart(Routine& slot, Routine routine);
    /// The speed-up of a wait that another routine has yielded; nothing for a null one.
    void FinishWait(Routine& wait);
    /// A routine that ends at a game time.
    static Routine WaitUntil(double time);

private:
    Routine DefaultBehaviour();
    Routine ConstructionBehaviour();
    Routine DemolishBehaviour(double startTime);

    void ClickSelf() { ClickHandler(Owner()); }
    void ListenForClicks();
    void SetDemolishIcon();

    Settings _settings;
    BuildingState _state = BuildingState::Preview;
    /// When the construction ends, if that was read from the record.
    std::optional<double> _constructedTime;
    /// When the demolition ends; below zero without one.
    double _demolishedTime = -1;
    int _spotInDestroyQueue = -1;
    bool _hasRoad = false;
    bool _isRecordUnreadable = false;

    Routine _defaultBehaviourRoutine;
    Routine _demolishBehaviourRoutine;
    Routine _constructionWait;
    Routine _demolishWait;

    Handle<Engine::Object> _constructionObject;
    Vector2 _savedGridTileOffset;
    Handle<OverlayProgress> _buildProgressOverlay;
};

} // namespace TALMOEngine
