/*
 * Each turn of the loop takes in window events, runs a frame of game logic and layout, draws it,
 * and sleeps for what is left of the frame's time. Pausing skips the frame and the drawing, but
 * events are still received and preferences flushed. The shared state carries the pause, the exit
 * code and the clock's last reading between these steps. A request to quit is merely recorded; the
 * loop acts on it when it next tests its condition.
 */
#include "engine/Application.h"

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/layout/Layout.h"
#include "platform/Audio.h"
#include "platform/Clocks.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/Window.h"

namespace Engine::Application {
namespace {

using Platform::Get;
namespace Events = Platform::Events;

/// How long a paused game sleeps at a time. A signal to quit is noticed no later than this.
constexpr double PausedSleepSeconds = 0.5;

struct {
    std::optional<double> lastFrameTime;
    std::optional<int> exitCode;
    int targetFrameRate = 60;
    bool isPaused = false;
    // Set when the clock has already advanced for the coming frame, as on resuming, so that
    // RunFrame does not advance it twice.
    bool hasFrameBegun = false;
} state;

void AdvanceClock() {
    const double now = Get<Platform::Clocks>().RealSeconds();
    // The first call has no earlier reading and so counts 0 seconds.
    Time::Advance(now - std::exchange(state.lastFrameTime, now).value_or(now));
    state.hasFrameBegun = true;
}

void SetPaused(bool paused) {
    // A repeated event changes nothing, so audio and components hear of actual changes only.
    if (std::exchange(state.isPaused, paused) == paused)
        return;
    // A wait that begins on resuming must not count the pause as its own.
    if (!paused)
        AdvanceClock();
    Get<Platform::Audio>().SetPaused(paused);
    Runtime::Get().SendPause(paused);
}

void Receive(const Platform::WindowEvent& event) {
    if (const auto* minimized = std::get_if<Events::Minimized>(&event))
        SetPaused(minimized->isMinimized);
    else if (const auto* focused = std::get_if<Events::Focused>(&event))
        Runtime::Get().SendFocus(focused->isFocused);
    else if (std::holds_alternative<Events::QuitRequested>(event))
        Quit();
    else
        Input::Post(event);
}

void RunFrame() {
    if (!state.hasFrameBegun)
        AdvanceClock();
    state.hasFrameBegun = false;
    // Answers are delivered before input and the game's update, so components can use them in this
    // same frame.
    Get<Platform::Http>().Poll();
    Platform::DeliverAnswers();
    Input::BeginFrame();
    // Hit tests call into components, and so does culling; a fault in one must not get past the quit steps.
    Log::Guard(UI::EventSystem::Update);
    Runtime::Get().Update();
    // Layout comes last, to take in what the update changed before Draw composes the frame.
    UI::Layout::Flush();
}

} // namespace

int Run() {
    Platform::Window& window = Get<Platform::Window>();
    const Platform::Clocks& clocks = Get<Platform::Clocks>();
    while (!IsQuitRequested()) {
        const double start = clocks.RealSeconds();
        Update();
        if (state.isPaused) {
            window.Sleep(PausedSleepSeconds, true);
        } else {
            Draw();
            // The sleep is measured from the start of the turn. At 60 frames a second, 10 ms of
            // work leave about 6.7 ms; a turn that overran sleeps for 0.
            window.Sleep(std::max(start + 1.0 / state.targetFrameRate - clocks.RealSeconds(), 0.0), false);
        }
    }
    Shutdown();
    return ExitCode();
}

void Update() {
    for (const Platform::WindowEvent& event : Get<Platform::Window>().TakeEvents())
        Receive(event);
    // Tested after the events, since one of them may just have paused the game or asked to quit.
    if (!state.isPaused && !IsQuitRequested())
        RunFrame();
    Get<Platform::Preferences>().Flush();
}

void Draw() {
    Log::Guard([] { Get<Platform::Window>().Present(ComposeFrame().Frame()); });
    Resources::FrameDrawn();
}

void Shutdown() {
    // The quit steps come before the last flush, so that preferences they change can still be
    // written.
    Runtime::Get().Quit();
    Get<Platform::Preferences>().FlushForTheLastTime();
}

void Quit(int exitCode) {
    // The highest code wins: Quit() after Quit(3) still exits with 3, and a negative code becomes
    // 0.
    state.exitCode = std::max(ExitCode(), exitCode);
}

bool IsQuitRequested() {
    return state.exitCode.has_value();
}

int ExitCode() {
    return state.exitCode.value_or(0);
}

bool IsPaused() {
    return state.isPaused;
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // At least 1, because Run divides by it.
    state.targetFrameRate = std::max(framesPerSecond, 1);
}

} // namespace Engine::Application
