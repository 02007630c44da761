/*
 * Drives the look of an ad button, either as available or greyed out, or as a countdown while an
 * effect runs. StartFillRoutine hands the overlay to a routine that empties it until the end time.
 * While that runs, SetState has no effect.
 */
#include "game/ads/effects/AdEffectButton.h"

#include "engine/scene/Object.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

void AdEffectButton::Initialize(Action onPressed) {
    _onPressed = std::move(onPressed);
}

void AdEffectButton::SetState(bool active) {
    // The countdown owns the overlay and keeps the button pressable; a state change now would
    // disturb both.
    if (IsFilling())
        return;
    _badge->SetActive(active);
    SetGrey(!active);
    _overlay->SetFillAmount(active ? 1 : 0);
    _button->SetInteractable(active);
}

void AdEffectButton::StartFillRoutine(DateTime start, DateTime end, Engine::Component& host) {
    if (IsFilling())
        return;
    _badge->SetActive(false);
    SetGrey(false);
    // So that a press tells how long it has to run.
    _button->SetInteractable(true);
    _fillRoutine = host.StartRoutine(Fill(this, start, end));
}

void AdEffectButton::StopFillRoutine(Engine::Component& host) {
    if (!IsFilling())
        return;
    // Clears the stored routine as it is stopped, just as Fill does when it finishes by itself.
    host.StopRoutine(std::exchange(_fillRoutine, nullptr));
    _overlay->SetFillAmount(0);
}

void AdEffectButton::SetGrey(bool grey) {
    _image->SetGreyscale(grey);
    _icon->SetGreyscale(grey);
}

void AdEffectButton::OnPressed() {
    if (_onPressed)
        _onPressed();
}

// The routine runs on the host and may outlast the button, so it takes a handle and tests it after
// every wait.
Routine AdEffectButton::Fill(Handle<AdEffectButton> button, DateTime start, DateTime end) {
    const double total = (end - start).TotalSeconds();
    for (DateTime now = Platform::Get<Platform::Clocks>().UtcNow(); button && end > now;
         now = Platform::Get<Platform::Clocks>().UtcNow()) {
        const double elapsed = (now - start).TotalSeconds();
        // Shows the share of time left: 15 seconds into a 60-second effect gives 1 - 15/60 = 0.75.
        // The test on `total` avoids dividing by zero.
        button->_overlay->SetFillAmount(total > 0 ? static_cast<float>(1 - elapsed / total) : 0);
        co_yield Engine::NextFrame;
    }
    if (button) {
        button->_overlay->SetFillAmount(0);
        // Lets SetState and a new countdown take effect again.
        button->_fillRoutine = nullptr;
    }
}
