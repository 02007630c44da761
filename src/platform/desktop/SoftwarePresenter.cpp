#include "platform/desktop/Presenter.h"

#include "platform/canvas/SoftwareCanvas.h"
#include "platform/desktop/Sdl.h"

namespace Platform {
namespace {

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : _window(window) {}

    void Present(const Frame& frame) override {
        std::vector<PixelRect> damage = _canvas.Draw(frame);
        if (std::exchange(_isInvalid, false))
            damage = {_canvas.Pixels().Bounds()};
        SDL_Surface* surface = damage.empty() ? nullptr : SDL_GetWindowSurface(_window);
        if (!surface)
            return;

        const Sdl::Surface pixels = Sdl::OpaqueView(_canvas.Pixels());
        std::vector<SDL_Rect> areas;
        for (const PixelRect& area : damage) {
            const SDL_Rect source = Sdl::ToSdl(area);
            SDL_BlitSurface(pixels.get(), &source, surface, &areas.emplace_back(source));
        }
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
