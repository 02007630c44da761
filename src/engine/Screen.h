#pragma once

#include "base/geometry/Affine.h"

/// The window as the game sees it: in pixels, from the bottom left corner, with y up.
namespace Engine::Screen {

Vector2 Size();
Rect Bounds();
/// What no notch or rounded corner cuts into.
Rect SafeArea();
float Dpi();

/// Between the screen's pixels and the window's, which count from the top. It is its own inverse.
Affine Flip();

} // namespace Engine::Screen
