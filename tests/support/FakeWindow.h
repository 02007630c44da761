/*
 * Holds sent events in a queue until they are taken, and draws each presented frame into a
 * software canvas whose pixels tests can read. Other requests, such as opening an address or
 * showing an error, only change public fields.
 */
#pragma once

#include "platform/Window.h"
#include "platform/canvas/SoftwareCanvas.h"
#include "support/FakeClocks.h"

#include <utility>

namespace Support {

/// A window without a screen: it draws into memory, and delivers the events that it is sent.
class FakeWindow final : public Platform::Window {
public:
    /// Sleeping moves the clocks on.
    explicit FakeWindow(FakeClocks* clocks = nullptr) : _clocks(clocks) {}

    void Send(Platform::WindowEvent event) { _events.push_back(std::move(event)); }
    const Platform::Bitmap& Pixels() const { return _canvas.Pixels(); }

    Platform::PixelSize Size() const override { return size; }
    float Dpi() const override { return 96; }
    void Present(const Platform::Frame& frame) override {
        // Drawing comes first, so that the ground count read below is taken after this frame.
        redrawn = _canvas.Draw(frame);
        quads = frame.quads.size();
        groundQuads = _canvas.GroundQuads();
    }
    // The exchange leaves the queue empty, so each event is handed over once, in the order sent.
    std::vector<Platform::WindowEvent> TakeEvents() override { return std::exchange(_events, {}); }
    // Without clocks this returns at once and no time passes; the flag is ignored either way.
    void Sleep(double seconds, bool) override {
        if (_clocks)
            _clocks->Advance(seconds);
    }
    void SetTextInput(std::optional<Platform::PixelRect> field) override { textInput = field; }
    std::string ClipboardText() override { return clipboard; }
    // Goes through the queue, so it is seen only at the next `TakeEvents`.
    void Minimize() override { Send(Platform::Events::Minimized{true}); }
    void SetKeepAwake(bool keepAwake) override { isKeptAwake = keepAwake; }
    void OpenAddress(const std::string& address) override { openedAddresses.push_back(address); }
    void ShowError(const std::string& message) override { shownErrors.push_back(message); }

    Platform::PixelSize size{1280, 720};
    std::string clipboard;

    /// By the last frame.
    std::vector<Platform::PixelRect> redrawn;
    std::size_t quads = 0;
    std::size_t groundQuads = 0;
    std::optional<Platform::PixelRect> textInput;
    bool isKeptAwake = false;
    std::vector<std::string> openedAddresses;
    std::vector<std::string> shownErrors;

private:
    // Not owned: it may be null, and otherwise must still exist whenever `Sleep` is called.
    FakeClocks* _clocks;
    Platform::SoftwareCanvas _canvas;
    std::vector<Platform::WindowEvent> _events;
};

} // namespace Support
