#include "game/world/traffic/Vehicle.h"

#include "engine/Time.h"
#include "framework/time/Timing.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/roads/Road.h"
#include "game/world/traffic/VehicleManager.h"
#include "packages/query/RandomSelection.h"

namespace TALMOEngine {
namespace {

/// The frame after a pause is as long as the pause, and nobody needs all that way driven cell by cell.
constexpr float LongestDrive = 10;

/// How far the traffic drives in this frame, in seconds. The animation's speed lies in the game's saved record, which
/// is looked up by name, so it is read once a frame for all of a town's hundreds of cars; a change of it reaches them
/// in the next frame.
float DriveSeconds() {
    static std::int64_t frame = -1;
    static float seconds = 0;
    if (const std::int64_t now = Engine::Time::FrameCount(); now != frame) {
        frame = now;
        seconds = std::min(TALMO::Scheduling::Timing::GetDeltaTime(KVBEnums::DeltaTimeType::Animation), LongestDrive);
    }
    return seconds;
}

GridPoint MiddleOf(GridIndex cell) {
    return GridPoint(cell) + GridPoint(0.5f, 0.5f);
}

} // namespace

void Vehicle::SpawnAt(GridIndex index, int roadType) {
    IsometricIsland* island = IsometricIsland::GetParent(*this);
    _grid = island ? island->GetParts().grid : nullptr;
    if (!_grid) {
        Log::Error("Vehicle {} couldn't find a grid in SpawnAt().", Owner().Name());
        return;
    }
    _roadType = roadType;
    Owner().SetParent(&_grid->Owner());
    _speed = Engine::Random::Range(_settings.minSpeed, _settings.maxSpeed);
    _location = MiddleOf(index);
    UpdateTransform();
    FindDirection(false);
}

GridIndex Vehicle::Cell() const {
    return {Math::FloorToInt(_location.u), Math::FloorToInt(_location.v)};
}

bool Vehicle::IsOnItsWay() const {
    // Asked every frame, and nearly always of the same cell: only another tile there needs a look at what it is.
    const GridIndex cell = Cell();
    GridTile* tile = _grid->TileAt(cell);
    if (!tile || tile != _way.Get())
        _way = tile && Road::RoadExists(*_grid, cell, _roadType, _settings.canMoveOnBridges) ? tile : nullptr;
    return tile && tile == _way.Get();
}

bool Vehicle::HasAccessableNeighbour(GridIndex index, Direction direction) const {
    const Road* road = Road::GetRoadOfTypeAt(*_grid, index, _roadType, _settings.canMoveOnBridges);
    return road && road->IsAccessableFrom(direction, _roadType);
}

void Vehicle::FindDirection(bool dontTurnBack) {
    const GridIndex cell = Cell();
    // Some cars reach a cell's middle in every frame, so the ways are kept here rather than taken from the heap.
    std::array<Direction, AllDirections.size()> open{};
    std::size_t count = 0;
    for (const Direction way : AllDirections)
        if (HasAccessableNeighbour(cell, way) && HasAccessableNeighbour(ApplyDirection(cell, way), way))
            open[count++] = way;
    std::span ways(open.data(), count);
    if (dontTurnBack && ways.size() > 1)
        ways = ways.first(ways.size() - std::ranges::remove(ways, InvertDirection(_direction)).size());

    _stuck = ways.empty();
    if (_stuck)
        return;
    const Direction chosen = OrvaneLinq::PickRandom(ways);
    _targetLocation = MiddleOf(ApplyDirection(cell, chosen));
    SetDirection(chosen);
}

void Vehicle::SetDirection(Direction direction) {
    _direction = direction;
    _look.Show(static_cast<int>(direction));
    UpdateTransform();
}

void Vehicle::OnUpdate() {
    Drive(DriveSeconds());
    if (!_stuck && _settings.requiredRoadType > 0 && !IsOnItsWay())
        _stuck = true;

    if (!_stuck)
        UpdateTransform();
    else if (const IsometricIsland* island = IsometricIsland::GetParent(*this))
        island->VehicleManager().VehicleStuck(*this);
    else
        Owner().Destroy();
}

void Vehicle::Drive(float seconds) {
    for (float reach = seconds * _speed; reach > 0 && !_stuck;) {
        const float distance = _location.DistanceTo(_targetLocation);
        if (reach < distance) {
            _location = _location + GridPoint(ApplyDirection({}, _direction)).Times(reach);
            return;
        }
        reach -= distance;
        _location = _targetLocation;
        FindDirection(true);
    }
}

void Vehicle::ShowBalloon(std::shared_ptr<Balloon> balloon) {
    _balloon.Show(std::move(balloon), Owner(), "vehicle");
    if (const OverlayManager* overlays = OverlayManager::InstanceIfAvailable())
        overlays->SendToBack(Owner());
}

void Vehicle::UpdateTransform() {
    const int direction = static_cast<int>(_direction);
    Owner().SetLocalPosition(
        _grid->GetPositionForGridPoint(_location + _settings.offsets.at(static_cast<std::size_t>(direction))));
    // Keeping to the right, those that head north or east are the nearer of two that pass.
    _look.Renderer().SetSortingOrder(GridTile::GetSortingOrder(Cell(), {1, 1}) - direction / 2 + 1);
}

} // namespace TALMOEngine
