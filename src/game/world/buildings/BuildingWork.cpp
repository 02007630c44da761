// Putting a building up and pulling it down.

#include "game/world/buildings/Building.h"

#include "base/Enum.h"
#include "engine/scene/Collider.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/time/Timing.h"
#include "game/analytics/Analytics.h"
#include "game/interface/overlays/OverlayProgress.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/Clickable.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "game/world/icons/GridTileIconManager.h"

namespace TALMOEngine {
namespace {

using KVBEnums::Clip;
using KVBEnums::GridTileIconType;
using TALMO::Scheduling::Scheduler;
using TALMO::Scheduling::Timing::GameTime;

/// Switches an object's picture and its tap area together.
void SetShown(const Engine::Object& object, bool shown) {
    if (auto* renderer = object.Get<Engine::Renderer>())
        renderer->SetEnabled(shown);
    if (auto* collider = object.Get<Engine::Collider>())
        collider->SetEnabled(shown);
}

} // namespace

// Ends whatever still runs in the slot, so that two routines never run from one slot. The slot
// keeps a copy, by which a later call can stop the routine. Without a scheduler nothing changes.
void Building::Restart(Routine& slot, Routine routine) {
    const Handle<Scheduler> scheduler = Scheduler::Instance();
    if (!scheduler)
        return;
    if (!slot.IsFinished())
        scheduler->StopRoutine(slot);
    slot = routine;
    scheduler->StartRoutine(std::move(routine), Owner());
}

// Ends a wait early. The caller's field is emptied before the routine is stopped, so a second call
// finds null and neither plays the sound nor broadcasts again.
void Building::FinishWait(Routine& wait) {
    if (!wait)
        return;
    KVBAudioManager::Instance()->PlayClip(Clip::Speedup);
    Scheduler::Instance()->StopRoutine(std::exchange(wait, nullptr));
    Owner().Broadcast(&IBuildingListener::OnSpeedupPurchased);
}

// Yields a point on the game clock, not a duration. As a routine of its own, the wait can be
// stopped, or asked for its time left, apart from the behaviour that awaits it.
Routine Building::WaitUntil(double time) {
    co_yield time;
}

// Carries on from the state the building is in. A new one runs from Preview through Constructing
// to Normal in one go; one that starts in Constructing skips the first block, so it is not
// announced or tracked a second time.
Routine Building::DefaultBehaviour() {
    if (_state == BuildingState::Preview) {
        _state = BuildingState::Constructing;
        KVB::Analytics::BuildingAction(KVB::Analytics::ItemNameConstruction);
        Owner().Broadcast(&IBuildingListener::OnConstructionStarted);
        SaveRecord();
        KVBBuilderManager::Instance()->StartTracking(*this, GameTime() + ConstructionTime(), ConstructionCranes());
    }

    if (_state == BuildingState::Constructing) {
        co_yield ConstructionBehaviour();
        _state = BuildingState::Normal;
        Owner().Broadcast(&IBuildingListener::OnConstructionCompleted);
        SaveRecord();
        // Comes after ConstructionBehaviour, which asks the job whether it was sped up; without
        // the job the answer would be no.
        KVBBuilderManager::Instance()->FinishTracking(*this);
    } else if (_state == BuildingState::WaitingForDemolishing) {
        SetDemolishIcon();
    } else if (_state != BuildingState::Normal) {
        Log::Warning("Building is in weird state {}.", Enum::NameOf(_state));
        co_return;
    }
    ListenForClicks();
    UpdateMissingRoadIcon();
}

Routine Building::ConstructionBehaviour() {
    // With nothing to wait for, the scaffold and the finishing sound are left out, and
    // DefaultBehaviour goes straight on to Normal.
    if (ConstructionTime() <= 0 || KVBBuilderManager::Instance()->IsSpeedupped(*this))
        co_return;
    SetConstructionSprite();
    // A known end time wins over a fresh one, so a construction that is taken up again does not
    // start over. The field lets ConstructionTimeLeft read the wait while it runs.
    _constructionWait = WaitUntil(_constructedTime.value_or(GameTime() + ConstructionTime()));
    co_yield _constructionWait;
    _constructionWait = nullptr;
    SetOriginalSprite();
    KVBAudioManager::Instance()->PlayClip(Clip::ConstructionFinished);
}

void Building::OnConstructionCompleted() {
    UpdateMissingRoadIcon();
    FireConstructionCompletedEvent(GameTime());
    HideProgressBar();
}

double Building::ConstructionTimeLeft() const {
    return _constructionWait ? Scheduler::TimeLeft(_constructionWait) : 0;
}

// Resuming moves the end but not the length: with 30 of 100 seconds left, the bar ends 30 seconds
// from now and is still given a length of 100.
void Building::SetProgressBar(bool resume) {
    if (!_buildProgressOverlay)
        _buildProgressOverlay = OverlayProgress::Get(Owner());
    if (_buildProgressOverlay)
        _buildProgressOverlay->Initialize(GameTime() + (resume ? ConstructionTimeLeft() : ConstructionTime()),
                                          ConstructionTime());
}

void Building::HideProgressBar() {
    if (_buildProgressOverlay)
        std::exchange(_buildProgressOverlay, nullptr)->Owner().Destroy();
}

void Building::SetConstructionSprite() {
    if (!_settings.constructionTemplate) {
        Log::Warning("The construction template of {} is missing.", Owner().Name());
        return;
    }
    // A second scaffold would also overwrite the saved offset with that of the first.
    if (_constructionObject)
        return;
    Engine::Object& scaffold = _settings.constructionTemplate.Instantiate(&Owner());
    _constructionObject = scaffold;
    Clickable::Instance(scaffold).OnClickEvent += Bind(this, &Building::ClickHandler);

    _savedGridTileOffset = Tile().Offset();
    if (const auto* scaffoldTile = scaffold.Get<GridTile>())
        Tile().SetOffset(scaffoldTile->Offset());
    Tile().UpdateTransform();
    if (auto* renderer = scaffold.Get<Engine::Renderer>())
        renderer->SetSortingOrder(Tile().SortingOrder());
    // The qualified name calls this class's version even where a subclass overrides it. It shows
    // the scaffold, unless the tile is hidden, and switches off the building's own picture and
    // collider.
    Building::OnGridTileHiddenChanged();
}

void Building::SetOriginalSprite() {
    if (!_constructionObject)
        return;
    SetShown(Tile().Owner(), !Tile().Hidden());
    Tile().SetOffset(_savedGridTileOffset);
    Tile().UpdateTransform();
    _constructionObject->SetActive(false);
    std::exchange(_constructionObject, nullptr)->Destroy();
}

// While there is a scaffold, it alone follows the tile's hidden flag; the building's own picture
// stays off either way.
void Building::OnGridTileHiddenChanged() {
    if (!_constructionObject)
        return;
    SetShown(*_constructionObject, !Tile().Hidden());
    SetShown(Tile().Owner(), false);
}

Engine::Collider* Building::TileCollider2D() const {
    return Tile().Owner().Get<Engine::Collider>();
}

Rect Building::RendererBounds() const {
    const auto* scaffold = _constructionObject ? _constructionObject->Get<Engine::Renderer>() : nullptr;
    return (scaffold && scaffold->IsEnabled() ? *scaffold : Owner().Require<Engine::Renderer>()).Bounds();
}

// Accepts only Normal and leaves any other state as it was. Destroyer reads the state afterwards
// to learn whether the building agreed.
void Building::SetInDemolishingState(int spot) {
    if (_state != BuildingState::Normal) {
        Log::Info("Cant demolish building from state {}", Enum::NameOf(_state));
        return;
    }
    _spotInDestroyQueue = spot;
    _state = BuildingState::WaitingForDemolishing;
    SaveRecord();
    SetDemolishIcon();
}

void Building::SetDemolishIcon() {
    Icons().SetButtonIcon(GridTileIconType::Demolish, ClickAction());
}

void Building::StartDemolishing(double startTime) {
    if (_state != BuildingState::WaitingForDemolishing) {
        Log::Warning("{}: Cannot demolish in state {}", Owner().Name(), Enum::NameOf(_state));
        return;
    }
    KVBAudioManager::Instance()->PlayClip(Clip::Demolish, true);
    Restart(_demolishBehaviourRoutine, DemolishBehaviour(startTime));
}

// The end is counted from startTime, not from now: a start at 500 with a demolish time of 60 gives
// 560, and if the clock is at 1000 the wait is already over. An end time of 0 or more that is
// already set is kept.
Routine Building::DemolishBehaviour(double startTime) {
    _state = BuildingState::Demolishing;
    // Known before anything is saved: a demolition that follows another may have started long ago.
    if (_demolishedTime < 0)
        _demolishedTime = startTime + DemolishTime();
    Owner().Broadcast(&IBuildingListener::OnDemolishStarted);
    SaveRecord();

    _demolishWait = WaitUntil(_demolishedTime);
    co_yield _demolishWait;
    _demolishWait = nullptr;

    // CancelDemolishment sets the state to Normal before it stops the wait, which is how a
    // cancelled demolition is told from a finished one.
    if (_state == BuildingState::Demolishing) {
        Icons().RemoveIcon(GridTileIconType::Demolish);
        KVB::Analytics::BuildingAction(KVB::Analytics::ItemNameBuildingActionDemolish);
        Owner().Broadcast(&IBuildingListener::OnDemolishCompleted);
        Island()->Destroyer().DestroyTile(&Tile());
    } else {
        Owner().Broadcast(&IBuildingListener::OnDemolishCancelled);
        SaveRecord();
    }
}

void Building::CancelDemolishment() {
    if (_state != BuildingState::WaitingForDemolishing && _state != BuildingState::Demolishing) {
        Log::Info("Cant cancel demolishment from state {}", Enum::NameOf(_state));
        return;
    }
    Island()->Destroyer().CancelDestroyBuilding(*this);
    if (std::exchange(_state, BuildingState::Normal) == BuildingState::Demolishing) {
        if (_demolishWait)
            Scheduler::Instance()->StopRoutine(std::exchange(_demolishWait, nullptr));
        // Negative means not set. The next demolition would take over a leftover end time and
        // could then be over at once.
        _demolishedTime = -1;
    }
    SaveRecord();
    Icons().RemoveIcon(GridTileIconType::Demolish);
    UpdateMissingRoadIcon();
}

double Building::DemolishTimeLeft() const {
    if (_demolishWait)
        return Scheduler::TimeLeft(_demolishWait);
    return _state == BuildingState::WaitingForDemolishing ? DemolishTime() : 0;
}

} // namespace TALMOEngine
