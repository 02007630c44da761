/*
 * Runs a routine that writes a duration into a label once a second. UpdateState is the one place
 * that starts it, both for callers and when the object is enabled, and HUDTimer only supplies the
 * getter, which measures the time to a stored end.
 */
#include "game/interface/hud/TimeSpanDisplay.h"

#include "engine/routines/Waits.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedText.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

TimeSpanDisplay::TimeSpanDisplay(LocalizedText& timerLabel, bool isVisible)
    : _timerLabel(timerLabel), _isVisible(isVisible) {}

void TimeSpanDisplay::SetTimeSpanGetter(Delegate<TimeSpan()> getter) {
    _timeSpanGetter = std::move(getter);
    UpdateState(static_cast<bool>(_timeSpanGetter));
}

void TimeSpanDisplay::UpdateState(bool visible) {
    _isVisible = visible;
    Owner().SetActive(visible);
    // Activating the object can already have started a routine through OnEnable, so the old one is
    // stopped to keep a single one running. Under an inactive parent none starts; OnEnable makes
    // up for it later with the stored flag.
    _timerRoutine.Stop();
    if (Owner().IsActiveInHierarchy())
        _timerRoutine = StartRoutine(Tick());
}

Routine TimeSpanDisplay::Tick() {
    for (;;) {
        if (_timeSpanGetter) {
            LocalizedString text = Localization::TimeSpan(_timeSpanGetter(), true);
            // Time that has run out shows nothing, and then neither does the plate behind it.
            if (auto* plate = Owner().Get<Engine::UI::Image>())
                plate->SetEnabled(!text.Translate().empty());
            _timerLabel->SetLocalizedString(std::move(text));
        }
        co_yield Seconds(1);
    }
}

HUDTimer::HUDTimer(LocalizedText& timerLabel) : TimeSpanDisplay(timerLabel, false) {
    // The getter reads the end time at each tick, so SetEndDateTime works without restarting the
    // routine.
    _timeSpanGetter = Bind(this, &HUDTimer::TimeLeft);
}

TimeSpan HUDTimer::TimeLeft() const {
    return _endDateTime - Platform::Get<Platform::Clocks>().UtcNow();
}
