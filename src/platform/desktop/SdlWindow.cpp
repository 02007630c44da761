/*
 * Runs the game's window on SDL: sizes and centres it on the first display, picks a GPU or
 * software presenter, and translates SDL's events into the program's own. SDL reports mouse
 * positions in points while callers deal in pixels, so Density, the ratio of the two, converts
 * mouse positions going out and the text field's rectangle coming in. TakeEvents drains SDL's
 * queue through Translate, which hands window changes and touches to their own helpers; an event
 * without a translation is dropped.
 */
#include "platform/desktop/SdlWindow.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "platform/desktop/Sdl.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Platform {
namespace {

constexpr PixelSize InitialSize{1280, 720};
constexpr PixelSize MinimumSize{640, 480};
constexpr float PointsPerInch = 96;

/// The part of the first display that panels and docks leave free, if the desktop tells.
std::optional<PixelRect> UsableArea() {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
        return std::nullopt;
    return PixelRect{area.x, area.y, area.w, area.h};
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    // Holding the key down gives one Back, not a series; the other keys here do repeat.
    case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    // A plain v is no key press here; typed letters arrive as SDL_TEXTINPUT instead.
    case SDLK_v: return event.keysym.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    case SDLK_INSERT: return event.keysym.mod & KMOD_SHIFT ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

// An area of 1024 by 700 gives min(1024, 700 * 1280 / 720 = 1244) = 1024 for the width and (1024 *
// 720 + 640) / 1280 = 576 for the height. One of 500 by 400 first gives 500 by 281, and the
// minimum, itself capped by the area, then raises that to 500 by 400.
PixelSize FirstWindowSize(std::optional<PixelSize> usable) {
    if (!usable || (usable->width >= InitialSize.width && usable->height >= InitialSize.height))
        return InitialSize;
    const auto [width, height] = *usable;
    // The widest of the initial shape that fits; rounding may not take it past the area's edge.
    const int fitted = std::min(width, height * InitialSize.width / InitialSize.height);
    PixelSize size{fitted, std::min(height, (fitted * InitialSize.height + InitialSize.width / 2) / InitialSize.width)};
    // Below the smallest window the game is laid out for it keeps that instead, as far as the area allows.
    size.width = std::max(size.width, std::min(MinimumSize.width, width));
    size.height = std::max(size.height, std::min(MinimumSize.height, height));
    return size;
}

SdlWindow::SdlWindow(const std::string& title, bool preferGpu) {
    // The hints come before the video subsystem starts, because SDL reads some of them only then.
    // This one stops SDL from making mouse events out of touches, which would report each finger
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The offscreen driver starts without error but shows nothing, so it counts as a failure too.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        throw Error("There is no display to open a window on.");
    // X11 takes plain pixels; left to itself SDL would pass them through an emulated GPU.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const std::optional<PixelRect> usable = UsableArea();
    const PixelSize size = FirstWindowSize(usable ? std::optional(usable->Size()) : std::nullopt);
    // Centred on what panels leave free, so that none covers a part of it.
    const int x = usable ? usable->x + (usable->width - size.width) / 2 : SDL_WINDOWPOS_CENTERED;
    const int y = usable ? usable->y + (usable->height - size.height) / 2 : SDL_WINDOWPOS_CENTERED;
    _window.reset(
        SDL_CreateWindow(title.c_str(), x, y, size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        SDL_DestroyWindow);
    if (!_window)
        throw Error(fmt::format("Could not open a window: {}", SDL_GetError()));
    // A minimum above the window's size would make it grow past the screen again.
    SDL_SetWindowMinimumSize(_window.get(), std::min(MinimumSize.width, size.width),
                             std::min(MinimumSize.height, size.height));
    // SDL may turn text input on when video starts; it stays off until SetTextInput names a field.
    SDL_StopTextInput();

    if (preferGpu)
        _presenter = MakeGpuPresenter(_window.get());
    // Logged before the fallback below, while a null presenter still means that the GPU was not
    // wanted or could not be had.
    Log::Info("Drawing {}.", _presenter ? "with the GPU" : "in software");
    if (!_presenter)
        _presenter = MakeSoftwarePresenter(_window.get());
}

SdlWindow::~SdlWindow() {
    // The presenter was made from the window's raw pointer, so it goes first. SDL_Quit ends all of
    // SDL's subsystems, not just video, so it comes last.
    _presenter.reset();
    _window.reset();
    SDL_Quit();
}

PixelSize SdlWindow::Size() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(_window.get(), &size.width, &size.height);
    // At least 1 each way, so that Density stays above zero and SetTextInput can divide by it.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

float SdlWindow::Dpi() const {
    return PointsPerInch * Density();
}

std::vector<WindowEvent> SdlWindow::TakeEvents() {
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (std::optional<WindowEvent> translated = Translate(event))
            events.push_back(std::move(*translated));
    return events;
}

void SdlWindow::Sleep(double seconds, bool wakeOnEvent) {
    // The null pointer leaves the event in the queue for TakeEvents. Rounding up keeps a short
    // wait from becoming none: 0.0004 seconds waits 1 millisecond.
    if (wakeOnEvent)
        SDL_WaitEventTimeout(nullptr, Math::CeilToInt(seconds * 1000));
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void SdlWindow::SetTextInput(std::optional<PixelRect> field) {
    if (!field)
        return SDL_StopTextInput();
    // From pixels back to points, the reverse of what Translate does: at a density of 2, a field
    // at x = 300 goes to SDL as 150.
    const Affine toPoints = Affine::From({}, 0, Vector2(1, 1) / Density());
    const SDL_Rect area = Sdl::ToSdl(PixelRect::Nearest(toPoints.MapBounds(field->ToRect())));
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

std::string SdlWindow::ClipboardText() {
    // SDL allocates this text and leaves it to the caller to release with SDL_free.
    const Sdl::Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlWindow::Minimize() {
    SDL_MinimizeWindow(_window.get());
}

void SdlWindow::SetKeepAwake(bool keepAwake) {
    (keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

// Starts the desktop's opener directly, without a shell, so characters such as & in the address
// need no quoting. The detached thread collects the child's exit status; without that the child
// would stay a zombie for as long as the game runs.
void SdlWindow::OpenAddress(const std::string& address) {
    // Without a scheme in front, the opener would take it for an option or a file.
    if (address.empty() || !SDL_isalpha(address.front()) || address.find(':') == std::string::npos)
        return Log::Warning("'{}' is not an address that can be opened.", address);

    std::string program = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return Log::Warning("There is no program to open '{}' with.", address);
    // The opener may live as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

void SdlWindow::ShowError(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(_window.get()), message.c_str(), _window.get());
}

// A window 1280 points wide that holds 2560 pixels has a density of 2, and Dpi then gives 192.
float SdlWindow::Density() const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    return static_cast<float>(Size().width) / static_cast<float>(std::max(width, 1));
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_Event& event) {
    const auto pixels = [this](int x, int y) { return PixelSize{x, y}.ToVector() * Density(); };
    switch (event.type) {
    case SDL_QUIT: return Events::QuitRequested{};
    case SDL_WINDOWEVENT: return TranslateWindowChange(event.window.event);
    case SDL_MOUSEMOTION: return Events::MouseMoved{pixels(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL: return Events::Wheel{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return TranslateTouch(event, TouchPhase::Began);
    case SDL_FINGERMOTION: return TranslateTouch(event, TouchPhase::Moved);
    case SDL_FINGERUP: return TranslateTouch(event, TouchPhase::Ended);
    case SDL_TEXTINPUT: return Events::TextTyped{event.text.text};
    case SDL_TEXTEDITING: return Events::TextComposed{event.edit.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            return Events::MouseButton{pixels(event.button.x, event.button.y), event.button.state == SDL_PRESSED};
        return std::nullopt;
    case SDL_KEYDOWN:
        if (const std::optional<Key> key = KeyOf(event.key))
            return Events::KeyPressed{*key};
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> SdlWindow::TranslateWindowChange(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: return Events::Minimized{true};
    // A minimized window may come back maximized, so both changes report that it is no longer
    // minimized.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Events::Minimized{false};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Events::Focused{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return Events::Focused{false};
    // Neither change becomes an event; only the presenter hears of it.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: _presenter->Invalidate(); return std::nullopt;
    default: return std::nullopt;
    }
}

Events::Touch SdlWindow::TranslateTouch(const SDL_Event& event, TouchPhase phase) {
    // A finger keeps the number it gets at its first event until it lifts; the next touch gets a
    // new number even if SDL reuses the id.
    const auto [entry, isNew] = _fingers.try_emplace(event.tfinger.fingerId, _nextFinger);
    _nextFinger += isNew ? 1 : 0;
    // SDL gives touch positions as fractions of the window, so x = 0.5 in a width of 1280 pixels
    // becomes 640. The number is read here, before the erase below invalidates the entry.
    const Events::Touch touch{entry->second, phase, Vector2(event.tfinger.x, event.tfinger.y) * Size().ToVector()};
    if (phase == TouchPhase::Ended)
        _fingers.erase(entry);
    return touch;
}

} // namespace Platform
