/*
 * Follows each pointer from press to release and turns its movement into handler calls. Update
 * feeds touches and the mouse through Track, which opens a Gesture on a press, moves it, and
 * closes it on release or cancellation. The receivers are chosen at the press by walking up from
 * the topmost hit object, and they stay the same wherever the pointer goes. A gesture ends as
 * either a click or a drag, and the wheel bypasses gestures altogether.
 */
#include "engine/ui/EventSystem.h"

#include "base/Log.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

#include <map>

namespace Engine::UI {

// Without a canvas above the object, the position is taken as world coordinates, just as on a
// screen canvas, whose ToScreen is the identity.
Vector2 Pointer::In(const Object& object) const {
    const Canvas* canvas = object.GetInParents<Canvas>();
    return object.ToLocal(canvas ? canvas->ToScreen().Inverse().MapPoint(position) : position);
}

namespace EventSystem {
namespace {

constexpr float DragThresholdInches = 0.1f;

/// A pointer that is down, and who hears of it.
struct Gesture {
    Pointer pointer;
    Handle<Object> pressed;
    Handle<Object> clicked;
    Handle<Object> dragged;
    bool isDragging = false;
};

// By pointer id, with the mouse under MouseId. An entry exists only while its pointer is down.
std::map<int, Gesture> gestures;

Object* TopmostAt(Vector2 position) {
    const std::vector<Object*> hits = Raycast(position);
    return hits.empty() ? nullptr : hits.front();
}

template <class Handler>
std::vector<Handler*> HandlersOn(const Object& object) {
    std::vector<Handler*> handlers = object.GetAll<Handler>();
    // The interfaces know nothing of being enabled, so a handler must also be a component.
    std::erase_if(handlers, [](Handler* handler) { return !dynamic_cast<Component*>(handler)->IsActiveAndEnabled(); });
    return handlers;
}

// Objects whose handlers are all disabled are passed over. Null goes in and comes out as null,
// which Send ignores.
template <class Handler>
Object* Bubble(Object* object) {
    while (object && HandlersOn<Handler>(*object).empty())
        object = object->Parent();
    return object;
}

template <class Handler>
void Send(Handle<Object> object, void (Handler::*event)(const Pointer&), const Pointer& pointer) {
    if (object)
        for (Handler* handler : HandlersOn<Handler>(*object))
            Log::Guard([&] { (handler->*event)(pointer); });
}

void Press(int id, Vector2 position) {
    Object* hit = TopmostAt(position);
    Object* dragged = Bubble<IDragHandler>(hit);
    // Clearing the hit leaves nothing to press or click, but the drag target was found before and
    // still gets the grab.
    if (dragged && std::ranges::any_of(HandlersOn<IDragHandler>(*dragged), &IDragHandler::IsRushing))
        hit = nullptr;
    const Gesture& gesture =
        gestures[id] = {{id, position, position}, Bubble<IPressHandler>(hit), Bubble<IClickHandler>(hit), dragged};
    Send(gesture.pressed, &IPressHandler::OnPointerDown, gesture.pointer);
    Send(gesture.dragged, &IDragHandler::OnGrab, gesture.pointer);
}

void Move(Gesture& gesture, Vector2 position) {
    // The new position is stored even when nothing can be dragged, because Release tests the click
    // there.
    if (std::exchange(gesture.pointer.position, position) == position || !gesture.dragged)
        return;
    // Measured straight from the press, not along the path; at 160 dpi it takes about 16 pixels.
    if (!gesture.isDragging &&
        Distance(position, gesture.pointer.pressPosition) >= DragThresholdInches * Screen::Dpi()) {
        gesture.isDragging = true;
        gesture.clicked = nullptr;
        // Emptying the handle keeps Release from sending a second OnPointerUp. When the same
        // object is pressed and dragged, it hears of the release only at the end.
        if (gesture.pressed != gesture.dragged)
            Send(std::exchange(gesture.pressed, nullptr), &IPressHandler::OnPointerUp, gesture.pointer);
        Send(gesture.dragged, &IDragHandler::OnBeginDrag, gesture.pointer);
    }
    if (gesture.isDragging)
        Send(gesture.dragged, &IDragHandler::OnDrag, gesture.pointer);
}

// A cancelled touch still ends its press and its drag, so handlers can reset themselves, but it
// never clicks. A click also needs the release to find the same click handler as the press.
void Release(const Gesture& gesture, bool mayClick) {
    Send(gesture.pressed, &IPressHandler::OnPointerUp, gesture.pointer);
    if (gesture.isDragging)
        Send(gesture.dragged, &IDragHandler::OnEndDrag, gesture.pointer);
    else if (mayClick && gesture.clicked == Bubble<IClickHandler>(TopmostAt(gesture.pointer.position)))
        Send(gesture.clicked, &IClickHandler::OnPointerClick, gesture.pointer);
}

void Track(int id, Input::TouchPhase phase, Vector2 position) {
    using enum Input::TouchPhase;
    if (phase == Began)
        return Press(id, position);
    const auto gesture = gestures.find(id);
    // The mouse reports a move in every quiet frame, which ends here unless its button is down.
    if (gesture == gestures.end())
        return;
    // Moving first lets the final position count, and it may still turn the press into a drag.
    Move(gesture->second, position);
    // The gesture leaves the map before any release handler runs.
    if (phase == Ended || phase == Canceled)
        Release(gestures.extract(gesture).mapped(), phase == Ended);
}

} // namespace

std::vector<Object*> Raycast(Vector2 screenPoint) {
    std::vector<Object*> hits;
    for (const Canvas* canvas : Canvas::FrontToBack())
        canvas->Raycast(screenPoint, hits);
    return hits;
}

void Update() {
    using enum Input::TouchPhase;
    // Screen canvases take the current screen size before anything is hit-tested against them.
    Canvas::FitAll();
    for (const Input::Touch& touch : Input::Touches())
        Track(touch.finger, touch.phase, touch.position);

    const Input::MouseState& mouse = Input::Mouse();
    Track(Pointer::MouseId, mouse.wasPressed ? Began : mouse.wasReleased ? Ended : Moved, mouse.position);
    if (mouse.wheel != Vector2())
        Send(Bubble<IWheelHandler>(TopmostAt(mouse.position)), &IWheelHandler::OnWheel,
             {.position = mouse.position, .wheel = mouse.wheel});
}

} // namespace EventSystem
} // namespace Engine::UI
