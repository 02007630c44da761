#pragma once

#include "base/Event.h"
#include "engine/particles/ParticleSystem.h"
#include "game/world/grid/GridIndex.h"
#include "game/world/traffic/VehicleLook.h"

namespace Splines {
class BezierSpline;
}
namespace TALMOEngine {
class IsometricGrid;
}

/// A boat or aircraft that leaves the map along a fixed path, stays away, comes back the same way, docks, and sets out
/// again.
class PathFollowingVehicle : public Engine::Component {
public:
    struct Settings {
        /// What it counts as in the drawing order.
        TALMOEngine::GridSize sizeInTiles{1, 1};
        /// In world units a second.
        float speed = 0;
        /// Seconds at either end; below 0 it waits there for its owner.
        float dockedTime = 0;
        float awayTime = 0;
        /// The heading on the grid that each sprite of the look shows.
        std::vector<Vector2> spriteDirections;
        float pathYOffset = 0;
        bool invisibleWhenAway = true;
        KVBEnums::DeltaTimeType deltaTimeType = KVBEnums::DeltaTimeType::Unscaled;
    };

    PathFollowingVehicle(Settings settings, TALMOEngine::VehicleLook look)
        : _settings(std::move(settings)), _look(std::move(look)) {}

    /// Takes two or more evenly spaced points of the spline, whose z is minus the height, and sets out on the current
    /// island.
    void Init(const Splines::BezierSpline& spline, int pathPointCount);

    bool IsTravelling() const { return _isTravelling; }
    /// Whether the present trip is outward; in a handler of `OnTargetReachedEvent`, whether the one just ended was.
    bool IsLeavingMap() const { return _isLeavingMap; }
    virtual void StartTravelling();
    virtual void StopTravelling() { _isTravelling = false; }
    void ReverseTravelDirection() { _travelDirection = -_travelDirection; }

    void SetSpriteIndex(int index) { _look.Show(index); }
    virtual void SetVisibility(bool visible) { _look.Renderer().SetEnabled(visible); }
    virtual void UpdateTransform();
    bool SegmentWithinPath(int startWp, int travelDirection) const;

    Event<PathFollowingVehicle&> OnTargetReachedEvent;

protected:
    const Engine::SpriteRenderer& Body() const { return _look.Renderer(); }

private:
    struct Waypoint {
        TALMOEngine::GridPoint place;
        float height;
        /// Along the path, as it is drawn.
        float distance;
    };

    void OnUpdate() override;

    Vector2 PositionOf(const Waypoint& point) const;
    /// The first of the two waypoints that it is between.
    const Waypoint* Segment() const;
    void FaceForward();
    void OnTargetReached();
    Routine ReturnAfterTimeRoutine(float seconds);

    Settings _settings;
    TALMOEngine::VehicleLook _look;
    Handle<TALMOEngine::IsometricGrid> _grid;
    std::vector<Waypoint> _path;
    float _distance = 0;
    float _travelDirection = 1;
    bool _isTravelling = false;
    bool _isLeavingMap = false;
};

/// One with a rotor above its body, which raises dust while it stands.
class HelicopterPathFollowingVehicle final : public PathFollowingVehicle {
public:
    HelicopterPathFollowingVehicle(Settings settings, TALMOEngine::VehicleLook look, Engine::SpriteRenderer& blades,
                                   Engine::ParticleSystem& bladeParticles)
        : PathFollowingVehicle(std::move(settings), std::move(look)), _blades(blades), _bladeParticles(bladeParticles) {
    }

    void StartTravelling() override;
    void StopTravelling() override;
    void SetVisibility(bool visible) override;
    void UpdateTransform() override;

private:
    Handle<Engine::SpriteRenderer> _blades;
    Handle<Engine::ParticleSystem> _bladeParticles;
};
