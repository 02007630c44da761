/*
 * Screen measurements are read from the platform's window at each call, so they follow a resize.
 */
#include "engine/Screen.h"

#include "platform/Services.h"
#include "platform/Window.h"

namespace Engine::Screen {

Vector2 Size() {
    return Platform::Get<Platform::Window>().Size().ToVector();
}

Rect Bounds() {
    return Rect::FromMinMax({}, Size());
}

Rect SafeArea() {
    // A desktop's window is whole.
    return Bounds();
}

float Dpi() {
    return Platform::Get<Platform::Window>().Dpi();
}

Affine Flip() {
    // In a window 600 pixels high, y = 100 becomes 500, and 500 becomes 100.
    return Affine::From({0, Size().y}, 0, {1, -1});
}

} // namespace Engine::Screen
