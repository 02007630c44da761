#pragma once

#include "engine/scene/Object.h"

namespace Engine::UI {

/// A finger or the mouse, in screen pixels.
struct Pointer {
    static constexpr int MouseId = -1;

    int id = MouseId;
    Vector2 position;
    Vector2 pressPosition;
    /// In notches.
    Vector2 wheel;

    /// Its position in the coordinates of an object on a canvas.
    Vector2 In(const Object& object) const;
};

// The topmost object under a pointer gets its events, or else the nearest ancestor that has a handler for them.

class IPressHandler {
public:
    virtual void OnPointerDown(const Pointer& pointer) = 0;
    /// Also when the press turns into a drag of something else.
    virtual void OnPointerUp(const Pointer& pointer) = 0;

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// Pressed and released on the same handler, with no drag between.
    virtual void OnPointerClick(const Pointer& pointer) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler {
public:
    /// While it is, a press only catches it, and reaches no button that happens to be passing.
    virtual bool IsRushing() const { return false; }
    /// A press that may become a drag.
    virtual void OnGrab(const Pointer& /*pointer*/) {}
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(const Pointer& pointer) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Turns the mouse and the touches into the events above.
namespace EventSystem {

/// Every object that a pointer there hits, the topmost first.
std::vector<Object*> Raycast(Vector2 screenPoint);

/// Once a frame, after the input has been read.
void Update();

} // namespace EventSystem
} // namespace Engine::UI
