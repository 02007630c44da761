#pragma once

#include "support/FailingFiles.h"
#include "support/FakeAudio.h"
#include "support/FakeClocks.h"
#include "support/FakeDevice.h"
#include "support/FakeWindow.h"
#include "support/LogCapture.h"
#include "support/PacedHttp.h"
#include "support/TemporaryFolder.h"

namespace Support {

struct EngineOptions {
    /// Empty for a temporary one.
    Platform::Path dataFolder;
    Platform::PixelSize size{1280, 720};
    std::uint64_t seed = 1;
    DateTime now{2027, 1, 4, 12, 0, 0, DateTimeKind::Utc};
};

/// The real engine without a window, on a fake clock. One to a process: a restart is a new process.
class HeadlessEngine {
    TemporaryFolder _temporaryFolder;

public:
    explicit HeadlessEngine(const EngineOptions& options = {});
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    /// Runs one frame of that length, without drawing it.
    void RunFrame(double seconds = 1.0 / 60);
    /// Runs frames at the game's own rate.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds, and tells whether it came to.
    bool WaitUntil(const Delegate<bool()>& condition, double timeout = 60);
    /// Pauses, lets the time pass, and resumes.
    void Away(double seconds);

    // Input goes in as the window's events do, at pixels from its top left corner.

    void Post(Platform::WindowEvent event) { window.Send(std::move(event)); }
    void Tap(Vector2 pixel);
    /// With `fling` it lets go while still moving.
    void Drag(Vector2 from, Vector2 to, bool fling = false);
    /// Over wherever the mouse was last.
    void Wheel(float notches);
    void Press(Platform::Key key);
    void Type(std::string text);

    const Platform::Bitmap& Draw();
    void SaveScreenshot(const Platform::Path& file);

    LogCapture log;
    FakeClocks& clocks;
    FakeWindow& window;
    FakeAudio& audio;
    FakeDevice& device;
    FailingFiles& files;
    PacedHttp& http;
};

} // namespace Support
