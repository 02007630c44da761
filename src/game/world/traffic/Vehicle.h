#pragma once

#include "game/city/balloons/BalloonHolder.h"
#include "game/world/roads/Direction.h"
#include "game/world/traffic/VehicleLook.h"

namespace TALMOEngine {

class GridTile;
class IsometricGrid;

/// A car, walker or river boat. It goes from the middle of one cell to the next, picks its way at random, turns back
/// only at a dead end, and is taken away when it has nowhere to go.
class Vehicle final : public Engine::Component {
public:
    using Direction = TALMOEngine::Direction;
    enum class VehicleType { None = -99, Civilian = -2, Taxi = -1, Ambulance = 1, FireTruck = 2, Police = 3 };

    struct Settings {
        /// In cells a second.
        float minSpeed = 0.5f;
        float maxSpeed = 0.5f;
        /// By direction, in cells: what keeps it to its side of the way.
        std::array<GridPoint, 4> offsets;
        bool canMoveOnBridges = false;
        VehicleType type = VehicleType::Civilian;
        /// The kind of way that it is made for.
        int requiredRoadType = 0;
    };

    /// The look has a sprite for each direction.
    Vehicle(const Settings& settings, VehicleLook look) : _settings(settings), _look(std::move(look)) {}

    VehicleType Type() const { return _settings.type; }
    int RequiredRoadType() const { return _settings.requiredRoadType; }
    /// The kind of way that it was put on.
    int RoadType() const { return _roadType; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    GridPoint CurrentLocation() const { return _location; }
    Direction CurrentDirection() const { return _direction; }
    bool IsStuck() const { return _stuck; }

    /// Its object must be somewhere below an island's.
    void SpawnAt(GridIndex index, int roadType);
    void FindDirection(bool dontTurnBack);
    void SetDirection(Direction direction);
    void UpdateTransform();
    /// Whether it may enter that cell in that direction.
    bool HasAccessableNeighbour(GridIndex index, Direction direction) const;

    /// Null when it carries none.
    Balloon* GetBalloon() const { return _balloon.Get(); }
    /// Under the icons of the buildings that it passes.
    void ShowBalloon(std::shared_ptr<Balloon> balloon);

private:
    void OnUpdate() override;

    GridIndex Cell() const;
    bool IsOnItsWay() const;
    void Drive(float seconds);

    Settings _settings;
    VehicleLook _look;
    Handle<IsometricGrid> _grid;
    /// The tile of the way that it was last found on. While that tile holds its cell, the way is still there.
    mutable Handle<GridTile> _way;
    int _roadType = -1;
    float _speed = 0;
    GridPoint _location{-1, -1};
    GridPoint _targetLocation{-1, -1};
    Direction _direction = Direction::North;
    bool _stuck = true;
    BalloonHolder _balloon;
};

} // namespace TALMOEngine
