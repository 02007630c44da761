#include "support/HeadlessEngine.h"

#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/desktop/FolderSavedGames.h"
#include "platform/desktop/Memory.h"
#include "platform/desktop/NoOnlineServices.h"
#include "platform/desktop/SdlImages.h"
#include "platform/stand_ins/StandIns.h"

namespace Support {

using namespace Platform;

HeadlessEngine::HeadlessEngine(const EngineOptions& options)
    : clocks(Install<Clocks, FakeClocks>(options.now)), window(Install<Window, FakeWindow>(&clocks)),
      audio(Install<Audio, FakeAudio>()),
      // Identifiers drawn in one run must differ from those of the next.
      device(Install<Device, FakeDevice>(options.seed ^ static_cast<std::uint64_t>(options.now.Ticks()))),
      files(Install<Files, FailingFiles>(options.dataFolder.empty() ? _temporaryFolder.Path() : options.dataFolder)),
      http(Install<Http, PacedHttp>()) {
    window.size = options.size;
    // As the game does, so that what is measured of memory is what players see.
    KeepLargeBlocksApart();
    files.CreateFolder(files.DataFolder());
    Install<Images, SdlImages>();
    Install<Preferences>();
    const Settings& settings = Install<Settings>();
    Install<SavedGames, FolderSavedGames>(settings["cloud_folder"]);
    Install<OnlineServices, NoOnlineServices>();
    InstallStandIns();
    Engine::Random::Seed(options.seed);
    // The first frame has no length; running it here gives every later one its full share.
    Engine::Application::Update();
}

void HeadlessEngine::RunFrame(double seconds) {
    clocks.Advance(seconds);
    Engine::Application::Update();
}

void HeadlessEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        RunFrame(1.0 / Engine::Application::TargetFrameRate());
}

void HeadlessEngine::Wait(double seconds) {
    WaitUntil({}, seconds);
}

bool HeadlessEngine::WaitUntil(const Delegate<bool()>& condition, double timeout) {
    // Frame lengths are rounded to the clock's ticks, which must not cost an extra frame.
    const double end = clocks.RealSeconds() + timeout - 1e-3;
    while (!condition()) {
        if (clocks.RealSeconds() >= end)
            return false;
        Step();
    }
    return true;
}

void HeadlessEngine::Away(double seconds) {
    Post(Events::Focused{false});
    Post(Events::Minimized{true});
    Engine::Application::Update();
    clocks.Advance(seconds);
    Post(Events::Minimized{false});
    Post(Events::Focused{true});
    Engine::Application::Update();
}

void HeadlessEngine::Tap(Vector2 pixel) {
    Post(Events::MouseButton{pixel, true});
    Post(Events::MouseButton{pixel, false});
    Step(2);
}

void HeadlessEngine::Drag(Vector2 from, Vector2 to, bool fling) {
    constexpr int Moves = 12;
    Post(Events::MouseButton{from, true});
    Step();
    for (int i = 1; i <= Moves; ++i) {
        Post(Events::MouseMoved{Math::Lerp(from, to, static_cast<float>(i) / Moves)});
        Step();
    }
    Wait(fling ? 0 : 0.5);
    Post(Events::MouseButton{to, false});
    Step();
}

void HeadlessEngine::Wheel(float notches) {
    Post(Events::Wheel{{0, notches}});
    Step();
}

void HeadlessEngine::Press(Key key) {
    Post(Events::KeyPressed{key});
    Step();
}

void HeadlessEngine::Type(std::string text) {
    Post(Events::TextTyped{std::move(text)});
    Step();
}

const Bitmap& HeadlessEngine::Draw() {
    Engine::Application::Draw();
    return window.Pixels();
}

void HeadlessEngine::SaveScreenshot(const Path& file) {
    // A window draws every frame, so what a covered screen waits for has come in by the time anybody looks at it.
    // Without one nothing is drawn until now, and it all comes in at once.
    Draw();
    while (Engine::Resources::IsAnythingAwaited()) {
        while (Engine::Resources::LoadAhead()) {
        }
        Draw();
    }
    files.Write(file, Get<Images>().EncodePng(window.Pixels()));
}

} // namespace Support
