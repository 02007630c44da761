/*
 * Stores start-of-day copies of a state's values in the state's own dictionary, under prefixed
 * keys, along with the day they belong to. The state must be loaded before Follow is called and
 * must outlive the subscription, whose callback holds a reference to it.
 */
#include "framework/storage/DailyAbstractState.h"

#include "base/save/SaveCodec.h"
#include "framework/time/Daily.h"

#include <ranges>

namespace TALMOEngine {

Subscription DailySnapshot::Follow(PersistentState& state) {
    Daily& calendar = Daily::Instance();
    const auto savedDay = state.GetValue(SavedDayKey, Save::Value()).Try<Daily::Day>();
    // A missing day, as in a new record, is an empty optional and so differs too.
    if (savedDay != calendar.CurrentDay())
        SaveDailyState(state);
    return calendar.CurrentDayChanged.Subscribe([&state](const auto&, const auto&) { SaveDailyState(state); });
}

void DailySnapshot::SaveDailyState(PersistentState& state) {
    Save::Dictionary& values = state.Persistent();
    // Otherwise yesterday's "Daily_gold" would itself be copied, to "Daily_Daily_gold".
    values.RemoveIf([](const auto& entry) { return entry.first.starts_with(DailyKeyPrefix); });

    // Listeners hear only once every copy is there: a missing one would count a lifetime's total as today's.
    const Save::Dictionary current = values;
    for (const auto& [key, value] : current)
        values.Set(KeyOf(key), Save::CloneObject(value));
    values.Set(SavedDayKey, Daily::Instance().CurrentDay());

    for (const std::string& key : current | std::views::keys) {
        const Save::Value value = state.GetValue(key, Save::Value());
        state.OnValueChanged(key, value, value);
    }
}

} // namespace TALMOEngine
