#pragma once

#include "platform/Window.h"
#include "platform/desktop/Presenter.h"

#include <map>

union SDL_Event;

namespace Platform {

/// The size of the first window on a display of which `usable` is free: 1280 x 720, or on a smaller screen as much of
/// that shape as fits. Measured in SDL's points.
PixelSize FirstWindowSize(std::optional<PixelSize> usable);

/// A resizable desktop window. Closing it, SIGTERM and SIGINT all ask to quit.
class SdlWindow final : public Window {
public:
    /// Throws when there is no display.
    SdlWindow(const std::string& title, bool preferGpu);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override;

    PixelSize Size() const override;
    float Dpi() const override;
    void Present(const Frame& frame) override { _presenter->Present(frame); }

    std::vector<WindowEvent> TakeEvents() override;
    void Sleep(double seconds, bool wakeOnEvent) override;

    void SetTextInput(std::optional<PixelRect> field) override;
    std::string ClipboardText() override;

    void Minimize() override;
    void SetKeepAwake(bool keepAwake) override;
    void OpenAddress(const std::string& address) override;
    void ShowError(const std::string& message) override;

private:
    /// Pixels for each of the points in which SDL measures.
    float Density() const;
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> TranslateWindowChange(int change);
    Events::Touch TranslateTouch(const SDL_Event& event, TouchPhase phase);

    std::shared_ptr<SDL_Window> _window;
    std::unique_ptr<Presenter> _presenter;
    /// SDL's finger ids are arbitrary 64-bit numbers; ours count up.
    std::map<std::int64_t, int> _fingers;
    int _nextFinger = 0;
};

} // namespace Platform
