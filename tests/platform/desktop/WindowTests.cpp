#include "platform/desktop/Sdl.h"
#include "platform/desktop/SdlWindow.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;

TEST(WindowTest, TheFirstWindowFitsWhatTheScreenLeavesFree) {
    const std::pair<std::optional<PixelSize>, PixelSize> cases[]{
        {std::nullopt, {1280, 720}},
        {PixelSize{1280, 720}, {1280, 720}},
        {PixelSize{1920, 1050}, {1280, 720}},
        {PixelSize{1024, 768}, {1024, 576}},
        {PixelSize{1366, 728}, {1280, 720}},
        // A panel along the bottom of a screen of 1280 x 720.
        {PixelSize{1280, 680}, {1208, 680}},
        {PixelSize{1280, 719}, {1278, 719}},
        // Below the smallest window that the game is laid out for, its shape gives way before its size.
        {PixelSize{800, 600}, {800, 480}},
        {PixelSize{600, 400}, {600, 400}},
    };
    for (const auto& [usable, expected] : cases)
        EXPECT_EQ(FirstWindowSize(usable), expected)
            << (usable ? usable->width : 0) << "x" << (usable ? usable->height : 0);
}

// SDL's display without a screen is 1024 x 768.
TEST(WindowTest, OpensWithinASmallScreen) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindow window("test", false);

    EXPECT_EQ(window.Size(), (PixelSize{1024, 576}));
}

} // namespace
