/*
 * Adds up frame times into seconds and minutes of play. CountFrame feeds two separate timers, and
 * each full minute raises the stored total, the session's count and the reports tied to it.
 */
#include "game/economy/PlayTime.h"

#include "game/analytics/Analytics.h"
#include "game/economy/stats/KVBGameStats.h"

namespace {

constexpr int MagicElevenSeconds = 11;

bool Lapses(float& timer, float elapsed, float period) {
    timer += elapsed;
    if (timer <= period)
        return false;
    // Keeps the remainder so that no time is lost between periods: 60.5 seconds leave 0.5 for the
    // next minute. One call reports at most one lapse, however long the frame.
    timer = std::fmod(timer, period);
    return true;
}

} // namespace

void PlayTime::ResetTotals() {
    _state.SetValue(TotalMinutesPlayedKey, std::int64_t{0});
    _state.SetValue(TotalFiveMinuteSessionsKey, std::int64_t{0});
}

void PlayTime::CountFrame(float realSeconds) {
    if (Lapses(_secondsTimer, realSeconds, MagicElevenSeconds))
        _seconds += MagicElevenSeconds;
    if (Lapses(_minuteTimer, realSeconds, 60))
        MinutePlayed();
}

void PlayTime::MinutePlayed() {
    using namespace KVB::Analytics;
    _state.SetValue(TotalMinutesPlayedKey, TotalMinutesPlayed() + 1);
    // Testing for exactly 5 counts a session once, in its fifth minute.
    if (++_minutes == 5)
        _state.SetValue(TotalFiveMinuteSessionsKey, TotalFiveMinuteSessions() + 1);
    if (std::ranges::count(SessionLengthsInMinutes, _minutes) > 0)
        SessionLength(_minutes);
    KVBGameStats::Instance()->ReportEarlySession(ConversionEventSession1SessionLength,
                                                 ConversionEventSession2SessionLength, _minutes - 1, _minutes);
}
