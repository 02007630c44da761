#pragma once

#include "framework/storage/PersistentState.h"

/// Counts how long the game has been played, in this session and in all, and reports long sessions.
class PlayTime {
public:
    static constexpr std::string_view TotalMinutesPlayedKey = "TotalMinutesPlayed";
    static constexpr std::string_view TotalFiveMinuteSessionsKey = "TotalFiveMinuteSessions";

    /// The totals are kept in `state`.
    explicit PlayTime(TALMOEngine::PersistentState& state) : _state(state) {}

    std::int64_t TotalMinutesPlayed() const { return _state.GetValue(TotalMinutesPlayedKey, std::int64_t{0}); }
    std::int64_t TotalFiveMinuteSessions() const {
        return _state.GetValue(TotalFiveMinuteSessionsKey, std::int64_t{0});
    }
    int MinutesPlayedInThisSession() const { return _minutes; }
    /// In steps of eleven.
    int SecondsPlayedInThisSession() const { return _seconds; }

protected:
    void ResetTotals();
    void CountFrame(float realSeconds);

private:
    void MinutePlayed();

    TALMOEngine::PersistentState& _state;
    float _secondsTimer = 0;
    float _minuteTimer = 0;
    int _seconds = 0;
    int _minutes = 0;
};
