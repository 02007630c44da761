#pragma once

#include "platform/Window.h"

#include <span>

/// What the player did, frame by frame. Positions are on the `Screen`. Touches and the mouse are separate: neither
/// imitates the other.
namespace Engine::Input {

using Platform::Key;
using Platform::TouchPhase;

struct Touch {
    int finger;
    TouchPhase phase;
    Vector2 position;
};

struct MouseState {
    Vector2 position;
    /// Of the main button. It is never pressed and released within one frame.
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
    /// In notches; positive is up and to the right.
    Vector2 wheel;
};

/// A key or some text, in the order of typing.
using Keystroke = std::variant<Key, std::string>;

const MouseState& Mouse();
/// Each finger that is down or has just been lifted.
std::span<const Touch> Touches();

std::span<const Keystroke> Keystrokes();
/// What an input method is putting together.
const std::string& Composition();

/// Whether the back key was pressed in this frame; only the first to ask is told so.
bool ConsumeBack();

/// For the application's loop: queues an event, and takes in a frame's worth of them.
void Post(const Platform::WindowEvent& event);
void BeginFrame();

} // namespace Engine::Input
