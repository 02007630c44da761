/*
 * Turns window events into a state that the game reads frame by frame. Post only queues an event;
 * BeginFrame drops what lasted for one frame, then applies the queue from the front until it is
 * empty or an event is refused. A refused event stays at the front with the later ones behind it,
 * so their order is kept.
 */
#include "engine/input/Input.h"

#include "engine/Screen.h"

#include <deque>

namespace Engine::Input {
namespace {

namespace Events = Platform::Events;

struct {
    std::deque<Platform::WindowEvent> queue;
    MouseState mouse;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    std::string composition;
    bool isBackPending = false;
} state;

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool HasButtonChanged() {
    return state.mouse.wasPressed || state.mouse.wasReleased;
}

// Each of these answers false to hold its event back for the next frame, because taking it in now would hide a press or
// a release, or where it happened. However quick a tap is, the game sees it go down and then up.

bool Apply(const Events::MouseMoved& event) {
    if (HasButtonChanged())
        return false;
    state.mouse.position = Screen::Flip().MapPoint(event.position);
    return true;
}

bool Apply(const Events::MouseButton& event) {
    // Going through the move first also holds back a button event after a change: with down and up
    // queued together, the first frame shows the press and the next one the release.
    if (!Apply(Events::MouseMoved{event.position}))
        return false;
    // A repeated down or up leaves isHeld as it was and raises neither flag.
    if (std::exchange(state.mouse.isHeld, event.isDown) != event.isDown)
        (event.isDown ? state.mouse.wasPressed : state.mouse.wasReleased) = true;
    return true;
}

bool Apply(const Events::Wheel& event) {
    state.mouse.wheel += event.delta;
    return true;
}

bool Apply(const Events::Touch& event) {
    const Touch touch{event.finger, event.phase, Screen::Flip().MapPoint(event.position)};
    const auto known = std::ranges::find(state.touches, event.finger, &Touch::finger);
    // A finger becomes known only by Began. Its other events are dropped but still answered with
    // true, or they would block the queue.
    if (known == state.touches.end()) {
        if (touch.phase == TouchPhase::Began)
            state.touches.push_back(touch);
        return true;
    }
    // By the next frame BeginFrame has made a begun touch Stationary and erased an ended one, so
    // the waiting event can go in.
    if (known->phase == TouchPhase::Began || HasEnded(*known))
        return false;
    *known = touch;
    return true;
}

bool Apply(const Events::KeyPressed& event) {
    // The exchange returns the old value, so a second press is refused while the first is pending.
    if (event.key == Key::Back)
        return !std::exchange(state.isBackPending, true);
    state.keystrokes.emplace_back(event.key);
    return true;
}

bool Apply(const Events::TextTyped& event) {
    state.composition.clear();
    state.keystrokes.emplace_back(event.text);
    return true;
}

bool Apply(const Events::TextComposed& event) {
    state.composition = event.text;
    return true;
}

bool Apply(const auto&) {
    return true;
}

} // namespace

const MouseState& Mouse() {
    return state.mouse;
}

std::span<const Touch> Touches() {
    return state.touches;
}

std::span<const Keystroke> Keystrokes() {
    return state.keystrokes;
}

const std::string& Composition() {
    return state.composition;
}

bool ConsumeBack() {
    return std::exchange(state.isBackPending, false);
}

void Post(const Platform::WindowEvent& event) {
    state.queue.push_back(event);
}

void BeginFrame() {
    state.mouse = {.position = state.mouse.position, .isHeld = state.mouse.isHeld};
    // Must come before the phases are reset: once Stationary, a lifted finger could no longer be
    // told from one that is down.
    std::erase_if(state.touches, HasEnded);
    for (Touch& touch : state.touches)
        touch.phase = TouchPhase::Stationary;
    state.keystrokes.clear();
    state.isBackPending = false;

    while (!state.queue.empty() && std::visit([](const auto& event) { return Apply(event); }, state.queue.front()))
        state.queue.pop_front();
}

} // namespace Engine::Input
