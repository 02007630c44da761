#pragma once

#include "base/Event.h"
#include "base/save/SaveValue.h"
#include "base/time/DateTime.h"
#include "framework/services/Singleton.h"

namespace TALMOEngine {

/// What day it is for the daily features: the local date, turning at 03:00, and never going back within one game. The
/// `TimerManager` must exist before this is first used, or the day will not turn.
class Daily final : public Singleton<Daily>, public Tracked {
public:
    static constexpr int NewDayHourOffset = 3;
    static constexpr std::string_view PreviousDayStorageKey = "Daily.PreviousDay";

    class Day final : public Save::IStorable {
    public:
        Day() = default;
        Day(int year, int month, int dayOfMonth) : _year(year), _month(month), _dayOfMonth(dayOfMonth) {}

        int Year() const { return _year; }
        int Month() const { return _month; }
        int DayOfMonth() const { return _dayOfMonth; }
        /// The date's midnight, marked as local or as UTC.
        DateTime Date() const { return {_year, _month, _dayOfMonth, 0, 0, 0, DateTimeKind::Local}; }
        DateTime UtcDate() const { return Date().WithKind(DateTimeKind::Utc); }
        /// Until the day after this one begins.
        TimeSpan CalculateTimeRemaining() const;
        /// As "2027-01-04".
        std::string ToString() const;

        void FromStorage(const Save::DictionaryPtr& state) override;
        Save::DictionaryPtr ToStorage() const override;
        bool IsEqualTo(const IStorable& other) const override;

        friend std::strong_ordering operator<=>(const Day& a, const Day& b) {
            return std::tie(a._year, a._month, a._dayOfMonth) <=> std::tie(b._year, b._month, b._dayOfMonth);
        }
        friend bool operator==(const Day& a, const Day& b) { return (a <=> b) == 0; }

    private:
        int _year = 1970;
        int _month = 1;
        int _dayOfMonth = 1;
    };

    /// With the previous day and the new one.
    Event<Day, Day> CurrentDayChanged;

    const Day& CurrentDay() const { return *_currentDay; }
    void CheckCurrentDay();
    void FireCurrentDayChangedEvent(const Day& previous, const Day& next) const { CurrentDayChanged(previous, next); }

private:
    friend Singleton;

    Daily();

    std::optional<Day> _currentDay;
};

} // namespace TALMOEngine
