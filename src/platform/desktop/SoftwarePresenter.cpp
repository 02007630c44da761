#include "platform/desktop/Presenter.h"

#include "platform/canvas/SoftwareCanvas.h"
#include "platform/desktop/Sdl.h"

#include <optional>

namespace Platform {
namespace {

/// The window's own pixels, where the canvas can draw them as its own: a copy of each changed pixel less, and no
/// picture of the window's size beside the window's.
std::optional<PixelView> ViewOf(SDL_Surface& surface, PixelSize size) {
    const Uint32 format = surface.format->format;
    const bool isLikeOurs = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
    if (!isLikeOurs || SDL_MUSTLOCK(&surface) || surface.w != size.width || surface.h != size.height ||
        surface.pitch % static_cast<int>(sizeof(Pixel)) != 0 || surface.pitch < surface.w * 4)
        return std::nullopt;
    return PixelView(static_cast<Pixel*>(surface.pixels), size, surface.pitch / static_cast<int>(sizeof(Pixel)));
}

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : _window(window) {}

    void Present(const Frame& frame) override {
        SDL_Surface* surface = SDL_GetWindowSurface(_window);
        // Nothing is drawn, so the canvas's pictures stay those of the last frame that was.
        if (!surface)
            return;

        std::vector<SDL_Rect> areas;
        if (const std::optional<PixelView> screen = ViewOf(*surface, frame.size)) {
            // A window that has been remade or has lost what it showed is drawn whole.
            for (const PixelRect& area : _canvas.Draw(frame, *screen, std::exchange(_isInvalid, false)))
                areas.push_back(Sdl::ToSdl(area));
        } else {
            std::vector<PixelRect> damage = _canvas.Draw(frame);
            if (std::exchange(_isInvalid, false))
                damage = {_canvas.Pixels().Bounds()};
            const Sdl::Surface pixels = Sdl::OpaqueView(_canvas.Pixels());
            for (const PixelRect& area : damage) {
                const SDL_Rect source = Sdl::ToSdl(area);
                SDL_BlitSurface(pixels.get(), &source, surface, &areas.emplace_back(source));
            }
        }
        if (!areas.empty())
            SDL_UpdateWindowSurfaceRects(_window, areas.data(), static_cast<int>(areas.size()));
    }

    void Invalidate() override { _isInvalid = true; }

private:
    SDL_Window* _window;
    SoftwareCanvas _canvas;
    bool _isInvalid = true;
};

} // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window) {
    return std::make_unique<SoftwarePresenter>(window);
}

} // namespace Platform
