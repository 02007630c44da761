#pragma once

#include "platform/canvas/Canvas.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Paste };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// What can happen to a window. Positions are in pixels from its top left corner.
namespace Events {

struct MouseMoved {
    Vector2 position;
};
struct MouseButton {
    Vector2 position;
    bool isDown;
};
/// In notches; positive is up and to the right.
struct Wheel {
    Vector2 delta;
};
struct Touch {
    int finger;
    TouchPhase phase;
    Vector2 position;
};
struct KeyPressed {
    Key key;
};
struct TextTyped {
    std::string text;
};
/// What an input method is putting together, before it is typed.
struct TextComposed {
    std::string text;
};
struct Minimized {
    bool isMinimized;
};
struct Focused {
    bool isFocused;
};
struct QuitRequested {};

} // namespace Events

using WindowEvent =
    std::variant<Events::MouseMoved, Events::MouseButton, Events::Wheel, Events::Touch, Events::KeyPressed,
                 Events::TextTyped, Events::TextComposed, Events::Minimized, Events::Focused, Events::QuitRequested>;

/// The game's one window, and its link to the rest of the desktop.
class Window {
public:
    virtual ~Window() = default;

    virtual PixelSize Size() const = 0;
    virtual float Dpi() const = 0;
    virtual void Present(const Frame& frame) = 0;

    virtual std::vector<WindowEvent> TakeEvents() = 0;
    /// Sleeps for that long, or less if `wakeOnEvent` and one comes.
    virtual void Sleep(double seconds, bool wakeOnEvent) = 0;

    /// Asks for typed text, with any input method's own window near `field`; or for none.
    virtual void SetTextInput(std::optional<PixelRect> field) = 0;
    virtual std::string ClipboardText() = 0;

    virtual void Minimize() = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    /// Hands a web or mail address to the program that the player has chosen for it.
    virtual void OpenAddress(const std::string& address) = 0;
    /// For when the game cannot go on. Returns when the player has seen it.
    virtual void ShowError(const std::string& message) = 0;
};

} // namespace Platform
