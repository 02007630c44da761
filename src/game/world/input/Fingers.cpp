/*
 * Turns each frame's touches, or the mouse when no touch is down, into a list of at most two
 * fingers with their phase, travel and speed. Read updates the list, and the fingers that ended
 * stay in it for the rest of that frame. EndFrame then drops them and stores the positions against
 * which the next Read measures speed, so it has to come after the frame's fingers have been used.
 */
#include "game/world/input/Fingers.h"

#include "base/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "packages/query/Searches.h"

namespace TALMOEngine {
namespace {

using Engine::Input::TouchPhase;

constexpr std::size_t MaxFingers = 2;

/// Gives how far it is from where it began.
float MoveTo(Finger& finger, Vector2 position) {
    finger.currentPosition = position;
    return Distance(position, finger.startPosition);
}

// An ended finger keeps its phase but is still marked as moved, so that the end of a drag can be
// told from a tap.
void MarkMoved(Finger& finger) {
    finger.hasMoved = true;
    if (finger.phase == FingerPhase::Began)
        finger.phase = FingerPhase::Moved;
}

void SampleVelocity(Finger& finger) {
    const auto elapsed = static_cast<float>(Engine::Time::UnscaledNow() - finger.previousPositionTime);
    // Without time between the samples there is no speed, and the division would fail.
    if (elapsed > 0)
        finger.velocities[finger.velocitiesTaken++ % Finger::VelocityBufferSize] =
            (finger.currentPosition - finger.previousPosition) / elapsed;
}

} // namespace

std::optional<Vector2> Finger::MeanVelocity() const {
    if (velocitiesTaken == 0)
        return std::nullopt;
    // Unused slots are zero, so summing all five does no harm as long as the divisor counts the
    // samples taken. Two samples of 100 and 300 give 400 / 2 = 200; after seven samples the
    // divisor stays at 5.
    return OrvaneLinq::Sum(velocities) / static_cast<float>(std::min(velocitiesTaken, VelocityBufferSize));
}

void Fingers::Read(float dpi) {
    // Touches go first, because they decide whether the mouse is read at all.
    ReadTouches(dpi);
    _activeMouse = false;
    if (!_activeTouches)
        ReadMouse(dpi);
}

void Fingers::ReadTouches(float dpi) {
    _newTouchDetected = false;
    _activeTouches = false;
    const std::span touches = Engine::Input::Touches();
    for (const Engine::Input::Touch& touch : touches) {
        const bool begins = touch.phase == TouchPhase::Began;
        const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        _newTouchDetected |= begins;
        _activeTouches |= !ends;

        // A touch that Begin turned away is not found on later frames either, so it stays ignored
        // until it begins anew.
        Finger* finger = begins ? Begin(touch.finger, touch.position) : Find(touch.finger);
        if (!finger)
            continue;
        if (ends)
            finger->phase = FingerPhase::Ended;
        // The limit is in inches, so it grows with the screen's density: 0.15 * 160 dpi = 24
        // pixels. Distance is taken from the start, so slow movement adds up.
        if (MoveTo(*finger, touch.position) > MinMovementDistance * dpi)
            MarkMoved(*finger);
        SampleVelocity(*finger);
    }

    // A touch can vanish from the input without an end being reported; its finger is ended now, or
    // it would hold one of the two places. The mouse is never among the touches and must be
    // spared.
    for (Finger& finger : _fingers)
        if (finger.id != MouseFingerID && std::ranges::count(touches, finger.id, &Engine::Input::Touch::finger) == 0)
            finger.phase = FingerPhase::Ended;
}

void Fingers::ReadMouse(float dpi) {
    const Engine::Input::MouseState& mouse = Engine::Input::Mouse();
    Finger* finger = mouse.wasPressed ? Begin(MouseFingerID, mouse.position) : Find(MouseFingerID);
    _activeMouse = mouse.isHeld;
    if (!finger)
        return;
    // The finger ends whenever the button is up, even if the release itself was not seen.
    if (!mouse.isHeld) {
        if (!mouse.wasReleased)
            Log::Warning("Mouse skew! Resetting mouse");
        finger->phase = FingerPhase::Ended;
    }
    if (MoveTo(*finger, mouse.position) >= MinMouseMovementDistance * dpi)
        MarkMoved(*finger);
}

void Fingers::EndFrame() {
    // This may move or destroy elements, so references got from All or operator[] must not be kept
    // past this call.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.phase == FingerPhase::Ended; });
    for (Finger& finger : _fingers) {
        finger.previousPosition = finger.currentPosition;
        finger.previousPositionTime = Engine::Time::UnscaledNow();
    }
}

// The indexing operator relies on -1 for a missing finger: cast to std::size_t it is beyond any
// size, so at() throws.
int Fingers::IndexOfFingerID(int id) const {
    return OrvaneLinq::FindIndex(_fingers, [id](const Finger& finger) { return finger.id == id; });
}

Finger* Fingers::Find(int id) {
    const auto found = std::ranges::find(_fingers, id, &Finger::id);
    return found != _fingers.end() ? &*found : nullptr;
}

/// Null for one finger too many, and for one outside the view. A finger whose lifting was missed starts afresh.
Finger* Fingers::Begin(int id, Vector2 position) {
    const Finger fresh{id, FingerPhase::Began, position, position, position, Engine::Time::UnscaledNow()};
    // Looked up before the limits are checked, because restarting a known finger takes no new
    // place.
    if (Finger* stale = Find(id))
        return &(*stale = fresh);
    if (_fingers.size() == MaxFingers || !Engine::Screen::Bounds().Contains(position))
        return nullptr;
    return &_fingers.emplace_back(fresh);
}

} // namespace TALMOEngine
