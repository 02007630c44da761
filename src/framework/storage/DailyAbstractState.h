#pragma once

#include "framework/storage/AbstractState.h"

namespace TALMOEngine {

/// Keeps, among a state's values, a copy of each as it was when the calendar day began.
class DailySnapshot {
public:
    static constexpr std::string_view DailyKeyPrefix = "Daily_";
    static constexpr std::string_view SavedDayKey = "Daily_SavedDay";

    static std::string KeyOf(std::string_view key) { return std::string(DailyKeyPrefix).append(key); }

    /// Takes the copies unless today's are there, and again whenever the day turns while the result is kept. Each value
    /// is then reported as changed from itself to itself, so that listeners measure it against its new copy.
    [[nodiscard]] static Subscription Follow(PersistentState& state);

private:
    static void SaveDailyState(PersistentState& state);
};

/// An `AbstractState` that also knows what each value was at the start of the day, for daily goals.
template <class T>
class DailyAbstractState : public AbstractState<T> {
public:
    /// Reads as `GetValue` does.
    template <class Kind = Save::Value>
    Kind GetStartOfDayValue(std::string_view key, Kind defaultValue = {}) const {
        return this->GetValue(DailySnapshot::KeyOf(key), std::move(defaultValue));
    }

protected:
    void OnCreate() override {
        AbstractState<T>::OnCreate();
        if (this->IsValidNewInstance())
            _dayChanges = DailySnapshot::Follow(*this);
    }
    void OnDestroy() override {
        AbstractState<T>::OnDestroy();
        _dayChanges.Cancel();
    }

private:
    Subscription _dayChanges;
};

} // namespace TALMOEngine
