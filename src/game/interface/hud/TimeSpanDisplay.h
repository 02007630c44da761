#pragma once

#include "base/Delegate.h"
#include "base/time/DateTime.h"
#include "engine/scene/Component.h"

class LocalizedText;

/// Shows a duration, which it asks for once a second while it is on show. It hides its whole object.
class TimeSpanDisplay : public Engine::Component {
public:
    explicit TimeSpanDisplay(LocalizedText& timerLabel, bool isVisible = true);

    /// Shows the display, or hides it when given nothing.
    void SetTimeSpanGetter(Delegate<TimeSpan()> getter);
    void UpdateState(bool visible);

protected:
    Delegate<TimeSpan()> _timeSpanGetter;

private:
    void OnEnable() override { UpdateState(_isVisible); }
    void OnDisable() override { _timerRoutine.Stop(); }
    Routine Tick();

    Handle<LocalizedText> _timerLabel;
    bool _isVisible;
    Routine _timerRoutine;
};

/// Counts down to a moment, and past it. It is hidden until it is told otherwise.
class HUDTimer final : public TimeSpanDisplay {
public:
    explicit HUDTimer(LocalizedText& timerLabel);

    /// In UTC.
    void SetEndDateTime(DateTime endDateTime) { _endDateTime = endDateTime; }

private:
    TimeSpan TimeLeft() const;

    DateTime _endDateTime;
};
