#pragma once

#include "base/geometry/Vector.h"
#include "engine/input/Input.h"

#include <array>
#include <limits>
#include <optional>

namespace TALMOEngine {

enum class FingerPhase { Began, Moved, Ended };

/// A touch, or the mouse while its button is down. Positions are screen pixels, and times real seconds.
struct Finger {
    static constexpr std::size_t VelocityBufferSize = 5;

    /// Of the last few frames, in pixels a second; nothing for the mouse.
    std::optional<Vector2> MeanVelocity() const;

    int id;
    FingerPhase phase = FingerPhase::Began;
    Vector2 startPosition;
    Vector2 previousPosition;
    Vector2 currentPosition;
    double previousPositionTime = 0;
    /// Whether it ever went too far to be a tap.
    bool hasMoved = false;
    std::array<Vector2, VelocityBufferSize> velocities{};
    std::size_t velocitiesTaken = 0;
};

/// Follows up to two fingers on the island from frame to frame.
class Fingers {
public:
    static constexpr int InvalidFingerID = -1;
    static constexpr int MouseFingerID = std::numeric_limits<int>::max();
    /// In inches.
    static constexpr float MinMovementDistance = 0.15f;
    static constexpr float MinMouseMovementDistance = 0.12f;

    /// Takes in this frame's input.
    void Read(float dpi);
    /// Forgets the fingers that have ended, and makes this frame the previous one.
    void EndFrame();

    const std::vector<Finger>& All() const { return _fingers; }
    /// -1 when there is none.
    int IndexOfFingerID(int id) const;
    /// Throws when there is none.
    const Finger& operator[](int id) const { return _fingers.at(static_cast<std::size_t>(IndexOfFingerID(id))); }

    bool NewTouchDetected() const { return _newTouchDetected; }
    bool ActiveTouches() const { return _activeTouches; }
    bool ActiveMouse() const { return _activeMouse; }

private:
    void ReadTouches(float dpi);
    void ReadMouse(float dpi);
    Finger* Find(int id);
    Finger* Begin(int id, Vector2 position);

    std::vector<Finger> _fingers;
    bool _newTouchDetected = false;
    bool _activeTouches = false;
    bool _activeMouse = false;
};

} // namespace TALMOEngine
