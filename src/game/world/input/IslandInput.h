#pragma once

#include "engine/scene/Object.h"
#include "game/world/grid/GridIndex.h"
#include "game/world/input/CameraRig.h"
#include "game/world/input/Fingers.h"

namespace TALMOEngine {

/// Turns touches and the mouse into what happens on the current island: one finger pans the camera or drags the
/// building that is being placed, two fingers or the wheel zoom, and a tap goes to the road tool or to what lies under
/// it.
class IslandInput : public Engine::Component {
public:
    enum class State { Idle, Panning, Pinching, BuildingPanning };

    /// The screen's height, divided by this, is that of the menu along its bottom.
    static constexpr float RoadSelectionPartOfScreen = 5.625f;

    State GetState() const { return _state; }

    // These do nothing during a gesture, and stop where the view meets the island's bounds.

    /// On the middle of its sprite, if it has one.
    void CenterViewOn(const Engine::Object& object, bool animated);
    void CenterViewOn(GridPoint point, bool animated);
    void CenterViewOn(GridIndex index, bool animated) {
        CenterViewOn(GridPoint(index) + GridPoint(0.5f, 0.5f), animated);
    }
    void CenterViewOn(float x, float y, bool animated);

    void CancelCameraAnimation();
    void RestrictCameraToBounds();
    void SetInitialCameraBounds();

    virtual bool ShouldProcessInput() const { return true; }
    /// Tells whether anything took the tap.
    virtual bool HandleTapAt(Vector2 screenPosition);
    virtual float GetInitialCameraSize() const;
    virtual Vector2 GetInitialCameraPosition() const;

    static bool IsPointerOverRoadSelectionMenu(Vector2 position);
    /// Of the objects whose colliders hold the point, the one that is drawn on top; or null.
    static Engine::Object* GetClosestObjectAt(Vector2 worldPosition);

protected:
    /// Null between islands.
    const Handle<IsometricIsland>& Island() const { return _island; }
    const Fingers& GetFingers() const { return _fingers; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnIslandLoaded(Engine::Object& islandObject);
    void ProcessInput();
    void OnFingerMoved(const Finger& finger);
    void OnFingerEnded(const Finger& finger);
    void MoveCamera();
    void MovePreview(const Finger& finger, bool moving) const;
    Vector2 WorldPointAt(Vector2 screenPosition) const;
    void HoldFrameRate(bool isNeeded);

    Handle<IsometricIsland> _island;
    std::optional<CameraRig> _rig;
    Fingers _fingers;
    State _state = State::Idle;
    int _panningFingerID = Fingers::InvalidFingerID;
    int _pinchingFingerID = Fingers::InvalidFingerID;
    /// From the middle of the preview's anchor cell to where the finger took hold of it.
    Vector2 _buildingPanningOffset;
    Vector2 _screenSize;
    bool _holdsFrameRate = false;
};

} // namespace TALMOEngine
