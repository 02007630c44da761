/*
 * Works as a small state machine that runs once a frame. ProcessInput reads the fingers, turns
 * moved and ended ones into a change of state or a tap, and then applies the state that results
 * once, as a move of the camera or of the preview; the rig animates after that. OnIslandLoaded
 * sets the island and its camera rig together and drops any gesture left over, so code that has
 * checked the island may use the rig.
 */
#include "game/world/input/IslandInput.h"

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Collider.h"
#include "framework/events/GameEvents.h"
#include "framework/events/TovikShouldCloseEvent.h"
#include "framework/scheduling/Scheduler.h"
#include "game/shell/lifecycle/FPSLimiter.h"
#include "game/world/Clickable.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/roads/RoadBuilder.h"

namespace TALMOEngine {
namespace {

/// In inches a second.
constexpr float SlowestFling = 0.2f;

} // namespace

void IslandInput::OnCreate() {
    IsometricIsland::IslandLoadedEvent() += Bind(this, &IslandInput::OnIslandLoaded);
    if (const IsometricIsland* island = IsometricIsland::Current())
        OnIslandLoaded(island->Owner());
}

void IslandInput::OnIslandLoaded(Engine::Object& islandObject) {
    _island = islandObject.Require<IsometricIsland>();
    _rig.emplace(*_island);
    _fingers = {};
    _state = State::Idle;
    // Where to look first depends on the island's land, which is not known until it has started.
    TALMO::Scheduling::Scheduler::Instance()->ExecuteNextFrame(Bind(this, &IslandInput::SetInitialCameraBounds));
}

void IslandInput::OnUpdate() {
    if (!_island)
        return HoldFrameRate(false);
    if (std::exchange(_screenSize, Engine::Screen::Size()) != Engine::Screen::Size())
        RestrictCameraToBounds();
    if (ShouldProcessInput())
        ProcessInput();
    _rig->Animate();
    HoldFrameRate(_state != State::Idle || _fingers.ActiveMouse() ||
                  _rig->Animation() != CameraRig::CameraAnimation::None);
}

void IslandInput::HoldFrameRate(bool isNeeded) {
    FPSLimiter* limiter = FPSLimiter::InstanceIfAvailable();
    // The limiter is checked before the flag changes: while there is none, the flag keeps its
    // value and the request is tried again on a later frame. The exchange lets only real changes
    // through, so pushes and pops stay in pairs.
    if (!limiter || std::exchange(_holdsFrameRate, isNeeded) == isNeeded)
        return;
    if (isNeeded)
        limiter->PushUnlimitedFPSRequest(this);
    else
        limiter->PopUnlimitedFPSRequest(this);
}

void IslandInput::ProcessInput() {
    _fingers.Read(_island->Dpi());
    if (_fingers.NewTouchDetected())
        CancelCameraAnimation();
    if (const auto& mouse = Engine::Input::Mouse(); mouse.wheel.y != 0 && !_fingers.ActiveTouches())
        _rig->ZoomByWheel(mouse.position, mouse.wheel.y);

    bool isTapUntaken = false;
    // A copy, since whatever takes a tap may load another island.
    for (const Finger& finger : std::vector(_fingers.All())) {
        if (finger.phase == FingerPhase::Moved) {
            OnFingerMoved(finger);
        } else if (finger.phase == FingerPhase::Ended) {
            OnFingerEnded(finger);
            isTapUntaken |= !finger.hasMoved && !HandleTapAt(finger.currentPosition);
        }
    }

    // Movement waits until all fingers are handled, so a gesture that began above already counts
    // on this frame, and two moving fingers make one pinch step, not two.
    if (_state == State::BuildingPanning)
        MovePreview(_fingers[_panningFingerID], true);
    else if (_state != State::Idle)
        MoveCamera();
    else if (isTapUntaken)
        GameEvents::Invoke(TovikShouldCloseEvent{this});
    _fingers.EndFrame();
}

void IslandInput::OnFingerMoved(const Finger& finger) {
    // A second finger that moves turns a pan into a pinch. In the other busy states further moving
    // fingers change nothing, so a building drag never becomes a pinch.
    if (_state == State::Panning && finger.id != _panningFingerID) {
        _state = State::Pinching;
        _pinchingFingerID = finger.id;
    }
    if (_state != State::Idle)
        return;

    CancelCameraAnimation();
    _state = State::Panning;
    _panningFingerID = finger.id;
    const GridTile* preview = _island->Builder().CurrentTile();
    const Vector2 start = WorldPointAt(finger.startPosition);
    if (const Engine::Object* held = preview ? GetClosestObjectAt(start) : nullptr;
        held && held->Get<GridTile>() == preview) {
        _state = State::BuildingPanning;
        const GridPoint anchorMiddle = GridPoint(preview->Index()) + GridPoint(0.5f, 0.5f);
        // MovePreview takes this offset off again, so the building does not jump to the finger:
        // held 0.3 to the right of its anchor's middle, it is put at 5.0 when the finger points at
        // 5.3.
        _buildingPanningOffset = start - _island->Grid().GetWorldPositionForGridPoint(anchorMiddle).XY();
    }
}

void IslandInput::OnFingerEnded(const Finger& finger) {
    if (_state == State::Pinching) {
        // If the panning finger lifts first, the other one takes over its role, so that MoveCamera
        // does not follow a finger that is gone.
        if (finger.id == _panningFingerID)
            _panningFingerID = _pinchingFingerID;
        _state = State::Panning;
    } else if (_state != State::Idle && finger.id == _panningFingerID) {
        // Dividing by the dots per inch makes the limit independent of the screen's density: at
        // 160, a speed of 32 is exactly 0.2 and does not glide. The sign is turned because the
        // view has to move against the finger for the land to go with it.
        if (const auto velocity = finger.MeanVelocity(); velocity && velocity->Length() / _island->Dpi() > SlowestFling)
            _rig->Glide(-*velocity);
        if (std::exchange(_state, State::Idle) == State::BuildingPanning)
            MovePreview(finger, false);
    }
}

void IslandInput::MoveCamera() {
    const Finger& first = _fingers[_panningFingerID];
    // With one finger both references are the same, so the middle is that finger, both spreads are
    // 0 and no zoom follows. With two, a spread that grows from 100 to 150 gives a factor of 1.5
    // around their middle.
    const Finger& second = _state == State::Pinching ? _fingers[_pinchingFingerID] : first;
    const Vector2 middle = (first.currentPosition + second.currentPosition) / 2;
    _rig->Drag((first.previousPosition + second.previousPosition) / 2, middle);

    const float oldSpread = Distance(first.previousPosition, second.previousPosition);
    const float newSpread = Distance(first.currentPosition, second.currentPosition);
    if (oldSpread > 0 && newSpread > 0)
        _rig->ZoomAround(middle, newSpread / oldSpread);
}

void IslandInput::MovePreview(const Finger& finger, bool moving) const {
    _island->Builder().UpdatePosition(WorldPointAt(finger.currentPosition) - _buildingPanningOffset, moving);
}

Vector2 IslandInput::WorldPointAt(Vector2 screenPosition) const {
    return _island->IslandCamera().ScreenToWorld(screenPosition);
}

bool IslandInput::HandleTapAt(Vector2 screenPosition) {
    if (!_island)
        return false;
    const Vector2 point = WorldPointAt(screenPosition);
    const GridIndex cell = _island->Grid().ConvertIslandCoordinateToGridIndex(point, false);

    RoadBuilder& roads = _island->RoadBuilder();
    // While something is being built, taps above the menu strip go to the road tool or to nothing,
    // so they click no object. A tap on a valid cell counts as taken even if PlaceRoad then draws
    // nothing.
    if ((_island->Builder().IsBuilding() || roads.IsBuildingRoad()) &&
        !IsPointerOverRoadSelectionMenu(screenPosition)) {
        if (!roads.IsBuildingRoad() || cell.IsInvalid())
            return false;
        roads.PlaceRoad(cell);
        return true;
    }

    Engine::Object* object = GetClosestObjectAt(point);
    // A collider under the point goes before the cell's tile, as a tall sprite can cover cells
    // that are not its own.
    if (const GridTile* tile = _island->Grid().TileAt(cell); tile && !object)
        object = &tile->Owner();
    const Clickable* clickable = object ? object->Get<Clickable>() : nullptr;
    if (clickable)
        clickable->OnClick(*object);
    return clickable != nullptr;
}

bool IslandInput::IsPointerOverRoadSelectionMenu(Vector2 position) {
    // Heights count from the bottom: on a screen 1125 high, the strip reaches up to 200.
    return position.y <= Engine::Screen::Size().y / RoadSelectionPartOfScreen;
}

Engine::Object* IslandInput::GetClosestObjectAt(Vector2 worldPosition) {
    Engine::Object* closest = nullptr;
    const Engine::Renderer* topmost = nullptr;
    for (const Engine::Collider* collider : Engine::Collider::AllAt(worldPosition)) {
        const auto* renderer = collider->Owner().GetInChildren<Engine::SpriteRenderer>();
        // Only a strictly greater key replaces the topmost, so of two equal ones the first found
        // stays.
        if (renderer && (!topmost || renderer->SortKey() > topmost->SortKey())) {
            closest = &collider->Owner();
            topmost = renderer;
        }
    }
    return closest;
}

void IslandInput::CenterViewOn(const Engine::Object& object, bool animated) {
    const auto* renderer = object.Get<Engine::SpriteRenderer>();
    const Vector2 middle = renderer ? renderer->Bounds().Center() : object.Position().XY();
    CenterViewOn(middle.x, middle.y, animated);
}

void IslandInput::CenterViewOn(GridPoint point, bool animated) {
    const Vector3 position = _island->Grid().GetWorldPositionForGridPoint(point);
    CenterViewOn(position.x, position.y, animated);
}

void IslandInput::CenterViewOn(float x, float y, bool animated) {
    // A gesture keeps the camera until it ends; a request made meanwhile is dropped, not kept for
    // later.
    if (_island && _state == State::Idle)
        _rig->CenterOn({x, y}, animated);
}

void IslandInput::CancelCameraAnimation() {
    if (_rig)
        _rig->CancelAnimation();
}

void IslandInput::RestrictCameraToBounds() {
    if (_island)
        _rig->RestrictToBounds();
}

void IslandInput::SetInitialCameraBounds() {
    if (_island)
        _rig->Jump(GetInitialCameraPosition(), GetInitialCameraSize());
}

float IslandInput::GetInitialCameraSize() const {
    return (_rig->MinSize() + _rig->MaxSize()) / 2;
}

Vector2 IslandInput::GetInitialCameraPosition() const {
    return _island->IslandWorldBounds().Center();
}

} // namespace TALMOEngine
