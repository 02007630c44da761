/*
 * Derives the current day from the local clock and announces when it changes. CheckCurrentDay does
 * the work: it runs at construction, from a repeating timer at the day's start and on the new game
 * event. It takes the later of the clock's day and the stored one, stores the result and fires the
 * event.
 */
#include "framework/time/Daily.h"

#include "base/save/StorableRegistry.h"
#include "framework/storage/Storage.h"
#include "framework/time/TimerManager.h"
#include "framework/utilities/IDictionaryExtensions.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace TALMOEngine {
namespace {

using TALMO::Storage::Storage;

const Save::StorableRegistry::Entry<Daily::Day> registration("TALMOEngine.Daily+Day");

constexpr TimeSpan OneDay(TimeSpan::TicksPerDay);
constexpr TimeSpan DayStart(Daily::NewDayHourOffset* TimeSpan::TicksPerHour);

DateTime LocalNow() {
    return Platform::Get<Platform::Clocks>().LocalNow();
}

} // namespace

TimeSpan Daily::Day::CalculateTimeRemaining() const {
    // At 22:00 on January 4, with that as the current day, the next day starts on January 5 at
    // 03:00, so 5 hours remain.
    return Date() + OneDay + DayStart - LocalNow();
}

std::string Daily::Day::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}", _year, _month, _dayOfMonth);
}

// A null state leaves the default day, 1970-01-01, whatever this object held before.
void Daily::Day::FromStorage(const Save::DictionaryPtr& state) {
    using TALMO::Core::IDictionaryExtensions::GetInt;
    *this = Day();
    if (state)
        *this = {GetInt(*state, "Year", _year), GetInt(*state, "Month", _month),
                 GetInt(*state, "DayOfMonth", _dayOfMonth)};
}

Save::DictionaryPtr Daily::Day::ToStorage() const {
    return Save::NewDictionary({{"Year", _year}, {"Month", _month}, {"DayOfMonth", _dayOfMonth}});
}

bool Daily::Day::IsEqualTo(const IStorable& other) const {
    const auto* day = dynamic_cast<const Day*>(&other);
    return day && *day == *this;
}

Daily::Daily() {
    // This must come first, since CurrentDay dereferences the optional that it fills.
    CheckCurrentDay();
    if (TimerManager* timers = TimerManager::InstanceIfAvailable())
        timers->CreateClockTimer(DateTimeKind::Local, DayStart, OneDay, Bind(this, &Daily::CheckCurrentDay));
    Storage::NewGameEvent() += Bind(this, &Daily::CheckCurrentDay);
}

void Daily::CheckCurrentDay() {
    // Moving the clock back by the offset puts the turn at 03:00: January 5, 02:59 becomes January
    // 4, 23:59, and 03:00 becomes midnight of January 5.
    const DateTime date = LocalNow() - DayStart;
    Day today(date.Year(), date.Month(), date.Day());

    const Save::DictionaryPtr root = Storage::Get(TALMO::Storage::StorageLifecycle::Game)->RootNode();
    if (const Save::Value* value = root->Find(PreviousDayStorageKey))
        if (const std::shared_ptr<Day> stored = value->IfStorable<Day>())
            today = std::max(today, *stored);
    if (today == _currentDay)
        return;

    // The new day is set and stored before the event fires, so handlers already see it through
    // CurrentDay. The first check has no previous day and fires nothing.
    const std::optional<Day> previous = std::exchange(_currentDay, today);
    root->Set(PreviousDayStorageKey, std::make_shared<Day>(today));
    if (previous)
        FireCurrentDayChangedEvent(*previous, today);
}

} // namespace TALMOEngine
