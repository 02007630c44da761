/*
 * Presents a run of frames through a software presenter and compares the window's pixels with the
 * same frame drawn on a fresh canvas. The fixture owns the window and the presenter made for it,
 * and reads the result back from SDL's window surface. One window and one presenter serve all the
 * steps, so whatever a step leaves behind meets the next one.
 */
#include "platform/canvas/SoftwareCanvas.h"
#include "platform/desktop/Presenter.h"
#include "platform/desktop/Sdl.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;

/// A window without a display, whose pixels are SDL's surface in memory.
class PresenterTest : public testing::Test {
protected:
    // The driver is chosen before the video subsystem starts, since SDL reads the variable at that
    // moment.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window.reset(SDL_CreateWindow("test", 0, 0, 120, 90, SDL_WINDOW_RESIZABLE));
        ASSERT_TRUE(_window) << SDL_GetError();
        _presenter = MakeSoftwarePresenter(_window.get());
    }
    // The presenter was made from the window's raw pointer, so it goes first, and SDL shuts down
    // last.
    void TearDown() override {
        _presenter.reset();
        _window.reset();
        SDL_Quit();
    }

    /// What the window shows of an area.
    Bitmap Shown(const PixelRect& area) const {
        // Fetched on each call, because SDL invalidates the surface when the window is resized.
        const SDL_Surface& surface = *SDL_GetWindowSurface(_window.get());
        Bitmap shown(area.Size());
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x) {
                // The pitch is in bytes and may include padding, so rows are stepped in bytes
                // before the cast to pixels.
                const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + (area.y + y) * surface.pitch;
                // Alpha is forced to opaque, as the window's format need not keep it.
                shown.At(x, y) = 0xFF000000 | reinterpret_cast<const Pixel*>(row)[area.x + x];
            }
        return shown;
    }

    static Bitmap Drawn(const Frame& frame, const PixelRect& area) {
        SoftwareCanvas canvas;
        canvas.Draw(frame);
        return canvas.Pixels().Crop(area);
    }

    Sdl::Owned<SDL_Window, SDL_DestroyWindow> _window;
    std::unique_ptr<Presenter> _presenter;
};

TEST_F(PresenterTest, TheWindowShowsEachFrameThroughResizesAndLosses) {
    // Half-transparent red over a blue ground: drawing it again over old output would blend twice
    // and show up in the comparison. The quad keeps its address, so it must outlive the frame.
    const Texture texture(Bitmap({2, 2}, 0x80FF0000));
    Frame frame{{120, 90}, 0xFF0000FF, {Quad{&texture, {0, 0, 2, 2}, Affine::From({10, 10}, 0, {30, 20})}}};
    frame.quads[0].clip = {0, 0, 1000, 1000};
    frame.worldQuads = 1;
    frame.quads.push_back(Quad{nullptr, {}, Affine::From({50, 40}, 0, {20, 20}), 0xFF00FF00, {0, 0, 1000, 1000}});
    struct Step {
        PixelSize window;
        PixelSize frame;
        bool isLost;
    };
    // A frame of another size than the window's, as while it is being resized, is drawn apart and copied in.
    for (int step = 0; const auto& [window, size, isLost] : std::initializer_list<Step>{{{120, 90}, {120, 90}, false},
                                                                                        {{120, 90}, {120, 90}, false},
                                                                                        {{120, 90}, {120, 90}, true},
                                                                                        {{150, 100}, {120, 90}, true},
                                                                                        {{150, 100}, {150, 100}, false},
                                                                                        {{150, 100}, {150, 100}, false},
                                                                                        {{100, 80}, {100, 80}, true}}) {
        if (window != PixelSize{SDL_GetWindowSurface(_window.get())->w, SDL_GetWindowSurface(_window.get())->h})
            SDL_SetWindowSize(_window.get(), window.width, window.height);
        if (isLost)
            _presenter->Invalidate();
        frame.size = size;
        // The green quad moves 7 pixels a step, from 50 to 57 at the first, so a frame left over
        // from the step before cannot pass.
        frame.quads.back().placement.origin.x += 7;
        _presenter->Present(frame);
        // Only the overlap can be compared: a window of 150 x 100 with a frame of 120 x 90 gives
        // 120 x 90.
        const PixelRect area = PixelRect::Of(window).Intersection(PixelRect::Of(size));
        ASSERT_EQ(Shown(area), Drawn(frame, area)) << "at step " << step++;
    }
}

} // namespace
