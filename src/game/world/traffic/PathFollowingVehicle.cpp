/*
 * Moves a vehicle back and forth along a path sampled from a spline. Init turns the spline into
 * waypoints, and from then on a single distance along them determines position, sprite and drawing
 * order. OnUpdate advances that distance; at either end the vehicle stops, and a routine turns it
 * round after the wait. Init has to come before UpdateTransform, which needs at least one segment.
 * The helicopter adds its blades and particles to the same steps.
 */
#include "game/world/traffic/PathFollowingVehicle.h"

#include "engine/routines/Waits.h"
#include "game/world/IsometricIsland.h"
#include "game/world/splines/BezierSpline.h"

using namespace TALMOEngine;

void PathFollowingVehicle::Init(const Splines::BezierSpline& spline, int pathPointCount) {
    if (pathPointCount < 2)
        throw ArgumentError("A path needs two points at least.");
    _grid = Handle(IsometricIsland::Current())->Grid();
    _path.clear();
    for (int i = 0; i < pathPointCount; ++i) {
        // Both ends are included: 5 points sample the spline at 0, 0.25, 0.5, 0.75 and 1. A single
        // point would divide by zero here.
        const Vector3 sample = spline.GetUniformPoint(static_cast<float>(i) / static_cast<float>(pathPointCount - 1));
        Waypoint point{_grid->ConvertIslandCoordinateToGridPoint(sample.XY()), -sample.z, 0};
        if (!_path.empty())
            point.distance = _path.back().distance + Distance(PositionOf(_path.back()), PositionOf(point));
        _path.push_back(point);
    }

    Owner().SetParent(&_grid->Owner());
    _isTravelling = true;
    _isLeavingMap = true;
    _travelDirection = 1;
    _distance = 0;
    UpdateTransform();
    SetVisibility(true);
}

void PathFollowingVehicle::StartTravelling() {
    _isTravelling = true;
    SetVisibility(true);
}

bool PathFollowingVehicle::SegmentWithinPath(int startWp, int travelDirection) const {
    return std::min(startWp, startWp + travelDirection) >= 0 &&
           std::max(startWp, startWp + travelDirection) < std::ssize(_path);
}

void PathFollowingVehicle::OnUpdate() {
    if (!_isTravelling || _path.empty())
        return;
    const float seconds = TALMO::Scheduling::Timing::GetDeltaTime(_settings.deltaTimeType);
    const float wanted = _distance + _travelDirection * _settings.speed * seconds;
    // The clamp changes the value only beyond an end, which makes the exact comparison below
    // reliable. On a path of length 100, a wanted 103 becomes 100 and counts as arrival; landing
    // on exactly 100 counts one step later.
    _distance = std::clamp(wanted, 0.0f, _path.back().distance);
    if (_distance == wanted)
        FaceForward();
    else
        OnTargetReached();
    UpdateTransform();
}

const PathFollowingVehicle::Waypoint* PathFollowingVehicle::Segment() const {
    // The search leaves out the first and last waypoints, so a following one always exists. With
    // distances 0, 10, 25 and 40, a distance of 12 finds 25 and returns the waypoint at 10; at 40
    // nothing is found and the one at 25 is returned.
    return &std::ranges::lower_bound(_path.begin() + 1, _path.end() - 1, _distance, {}, &Waypoint::distance)[-1];
}

Vector2 PathFollowingVehicle::PositionOf(const Waypoint& point) const {
    return _grid->GetPositionForGridPoint(point.place) + Vector2(0, point.height);
}

void PathFollowingVehicle::FaceForward() {
    const Waypoint* segment = Segment();
    // On the way back the heading is negated. The direction with the largest dot product wins, the
    // earlier one on a tie, and sprite 0 serves if none is above zero.
    const GridPoint heading = (segment[1].place - segment[0].place).Times(_travelDirection);
    int best = 0;
    float bestScore = 0;
    for (int i = 0; i < std::min<int>(_look.Count(), std::ssize(_settings.spriteDirections)); ++i) {
        const float score = Dot(Vector2(heading.u, heading.v), _settings.spriteDirections[static_cast<std::size_t>(i)]);
        if (score > bestScore)
            std::tie(best, bestScore) = std::pair(i, score);
    }
    SetSpriteIndex(best);
}

void PathFollowingVehicle::UpdateTransform() {
    const Waypoint* segment = Segment();
    const float t = Math::InverseLerp(segment[0].distance, segment[1].distance, _distance);
    const Vector2 position = Math::Lerp(PositionOf(segment[0]), PositionOf(segment[1]), t);
    // Sorting goes by the place on the grid, without height or offset, so an aircraft is ordered
    // by the cell beneath it.
    const GridPoint location = segment[0].place + (segment[1].place - segment[0].place).Times(t);
    Owner().SetLocalPosition(position + Vector2(0, _settings.pathYOffset));
    _look.Renderer().SetSortingOrder(GridTile::GetSortingOrder(GridIndex(location), _settings.sizeInTiles));
}

void PathFollowingVehicle::OnTargetReached() {
    // Handlers run before the stop below, so a StartTravelling called in one of them would be
    // undone.
    OnTargetReachedEvent(*this);
    if (_isLeavingMap)
        SetVisibility(!_settings.invisibleWhenAway);
    // Chosen by the trip just ended, hence before the flag is flipped.
    const float wait = _isLeavingMap ? _settings.awayTime : _settings.dockedTime;
    _isLeavingMap = !_isLeavingMap;
    StopTravelling();
    if (wait >= 0)
        StartRoutine(ReturnAfterTimeRoutine(wait));
}

Routine PathFollowingVehicle::ReturnAfterTimeRoutine(float seconds) {
    co_yield Seconds(seconds);
    // Without the turn, the next update would run into the same end again.
    ReverseTravelDirection();
    StartTravelling();
}

void HelicopterPathFollowingVehicle::StartTravelling() {
    PathFollowingVehicle::StartTravelling();
    _bladeParticles->Stop();
}

void HelicopterPathFollowingVehicle::StopTravelling() {
    // This also happens at the far end, where the particles stay unseen if SetVisibility has
    // switched their renderer off.
    PathFollowingVehicle::StopTravelling();
    _bladeParticles->Play();
}

void HelicopterPathFollowingVehicle::SetVisibility(bool visible) {
    PathFollowingVehicle::SetVisibility(visible);
    _blades->SetEnabled(visible);
    _bladeParticles->Owner().Require<Engine::ParticleRenderer>().SetEnabled(visible);
}

void HelicopterPathFollowingVehicle::UpdateTransform() {
    // The base class sets the body's order first, since the others are derived from it: with the
    // body at 40, the blades get 41 and the particles 39.
    PathFollowingVehicle::UpdateTransform();
    _blades->SetSortingOrder(Body().SortingOrder() + 1);
    _bladeParticles->Owner().Require<Engine::ParticleRenderer>().SetSortingOrder(Body().SortingOrder() - 1);
}
