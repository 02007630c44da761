#pragma once

#include "framework/storage/PersistentState.h"
#include "game/progression/tree/Dependency.h"

namespace Engine::DependencyTree {

/// A condition on one value of a persistent state, which it follows from its start. The property "key" names the value,
/// and "sub-key" a currency within it; the target is "min" to "max", or exactly "eq".
class StateDependency : public Dependency {
public:
    using Dependency::Dependency;

    /// The description's arguments, and then those of "min", "max" and "eq" that are set.
    std::vector<LocalizedString> TitleArguments() const final;
    int ProgressValue() const final { return _progress; }
    int ProgressMaximumValue() const final;

protected:
    /// Null when there is none.
    virtual TALMOEngine::PersistentState* GetState() const = 0;
    /// For a condition on today's change alone: what the value was when the day began, which may be null.
    virtual std::optional<Save::Value> StartOfDayValue() const { return std::nullopt; }

    std::string Key() const { return GetProperty("key"); }

private:
    void Initialize() final { SetInternallyAchieved(false); }
    void OnStart() final;
    void OnDestroy() final;
    void OnReset() final { CheckCurrentValue(); }
    void OnValueChanged(std::string_view key, const Save::Value& oldValue, const Save::Value& newValue);

    Save::Value CurrentValue() const;
    void CheckCurrentValue();
    void CheckValue(const Save::Value& value);
    LocalizedString TitleArgument(const std::string& target) const;

    Subscription _listening;
    /// Every condition hears every change, so its key is kept at hand.
    std::string _watchedKey;
    int _progress = 0;
};

/// A condition on the singleton `State`.
template <class State>
class AbstractStateDependency : public StateDependency {
public:
    using StateDependency::StateDependency;

protected:
    TALMOEngine::PersistentState* GetState() const final { return State::InstanceIfAvailable(); }
};

/// A condition on how much a value of the singleton `State` has grown today.
template <class State>
class DailyAbstractStateDependency final : public AbstractStateDependency<State> {
public:
    using AbstractStateDependency<State>::AbstractStateDependency;

private:
    std::optional<Save::Value> StartOfDayValue() const override {
        return State::IsAvailable() ? State::Instance()->GetStartOfDayValue(this->Key()) : Save::Value();
    }
};

} // namespace Engine::DependencyTree
