#pragma once

#include "platform/canvas/Canvas.h"

#include <memory>

struct SDL_Window;

namespace Platform {

/// Gets frames into a window.
class Presenter {
public:
    virtual ~Presenter() = default;

    virtual void Present(const Frame& frame) = 0;
    /// The window has lost what it showed.
    virtual void Invalidate() = 0;
};

/// Draws with the software canvas, and sends only the changed areas to the display.
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window);
/// Null when the window cannot have an accelerated renderer.
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window);

/// Whether there is graphics hardware to draw with. An emulated GPU is several times dearer than the software canvas.
bool HasRealGpu();

} // namespace Platform
