#pragma once

#include "base/time/TimeSpan.h"
#include "framework/localization/LocalizedString.h"
#include "game/festival/currencies/FestivalCurrencies.h"
#include "game/festival/properties/FestivalEnums.h"
#include "game/festival/properties/Properties.h"

// The objects of the balance file that make up a festival's plan: festivals, phases, transitions and what they say.

namespace KVBFestivalSystem {

/// Every object of the balance file is read by the registry's constructor, in one of these classes.
class FestivalObjectProperties : public KVB::BaseProperties {
public:
    FestivalObjectProperties(const KVB::PropertiesDictionary& table, std::string baseKey)
        : BaseProperties(table, std::move(baseKey)) {}

    /// Appends what a festival cannot do without; a festival that lacks any of it is left out of the game.
    virtual void FindProblems(std::vector<std::string>& /*problems*/) const {}

protected:
    /// A required reference or value that the file lacks.
    void RequireValue(bool present, std::string_view key, std::vector<std::string>& problems) const;
    /// The name of an analytics event, or none if it is too long: analytics services refuse longer names, and a cut
    /// one could be taken for another event.
    static std::string CheckedEventName(std::string name);
};

/// Base of the conditions of a transition.
class FestivalPhaseTransitionRequirementProperties : public FestivalObjectProperties {
public:
    using FestivalObjectProperties::FestivalObjectProperties;
};

/// Base of what a player can do in a phase.
class FestivalActivityProperties : public FestivalObjectProperties {
public:
    using FestivalObjectProperties::FestivalObjectProperties;
};

/// A line that a character says: a translation key and the keys that fill its gaps.
class FestivalMessageProperties final : public FestivalObjectProperties {
public:
    FestivalMessageProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    const std::string& StringReference() const { return _stringReference; }
    const std::vector<std::string>& Parameters() const { return _parameters; }
    KVB::Translation::LocalizedString FormattedMessage() const;

private:
    std::string _stringReference;
    std::vector<std::string> _parameters;
};

/// A local notification, timed from the festival's start.
class FestivalNotificationProperties : public FestivalObjectProperties {
public:
    FestivalNotificationProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    double ElapsedSeconds() const { return _elapsedSeconds; }
    const std::string& StringReference() const { return _stringReference; }
    const std::vector<std::string>& StringReferenceArgs() const { return _stringReferenceArgs; }

private:
    double _elapsedSeconds;
    std::string _stringReference;
    std::vector<std::string> _stringReferenceArgs;
};

/// A notification that tells how long the phase has left when it fires.
class FestivalMinTimeReqNotificationProperties final : public FestivalNotificationProperties {
public:
    FestivalMinTimeReqNotificationProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                             Properties& registry);

    TimeUnitType TimeUnit() const { return _timeUnit; }

private:
    TimeUnitType _timeUnit;
};

class FestivalPhaseProperties;

/// A way out of a phase: into `NextPhase`, or, without one, to the festival's end.
class FestivalPhaseTransitionProperties final : public FestivalObjectProperties {
public:
    FestivalPhaseTransitionProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                      Properties& registry);

    const std::shared_ptr<FestivalPhaseProperties>& NextPhase() const { return _nextPhase; }
    const std::vector<std::shared_ptr<FestivalPhaseTransitionRequirementProperties>>& Requirements() const {
        return _requirements;
    }
    const std::string& AnalyticsEventName() const { return _analyticsEventName; }

    template <class T>
    std::vector<std::shared_ptr<T>> CollectRequirements(const std::function<bool(const T&)>& match = {}) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& requirement : _requirements)
            if (auto typed = std::dynamic_pointer_cast<T>(requirement); typed && (!match || match(*typed)))
                found.push_back(std::move(typed));
        return found;
    }

    void FindProblems(std::vector<std::string>& problems) const override;

private:
    std::shared_ptr<FestivalPhaseProperties> _nextPhase;
    std::vector<std::shared_ptr<FestivalPhaseTransitionRequirementProperties>> _requirements;
    std::string _analyticsEventName;
};

/// One step of a festival.
class FestivalPhaseProperties final : public FestivalObjectProperties {
public:
    FestivalPhaseProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    const std::vector<std::shared_ptr<FestivalPhaseTransitionProperties>>& Transitions() const { return _transitions; }
    const std::vector<std::shared_ptr<FestivalActivityProperties>>& Activities() const { return _activities; }
    const std::vector<std::shared_ptr<FestivalNotificationProperties>>& Notifications() const { return _notifications; }
    const std::vector<FestivalPhaseTag>& PhaseTags() const { return _phaseTags; }
    bool HasTag(FestivalPhaseTag tag) const { return EnumExtentions::Contains(_phaseTags, tag); }
    const std::optional<FestivalCurrencies>& WalletHardCap() const { return _walletHardCap; }
    const std::optional<FestivalCurrencies>& WalletSoftCap() const { return _walletSoftCap; }
    /// From the first end tag; 0 without one.
    int NumberOfStars() const;

    /// Depth first, through the transitions that match.
    std::vector<std::shared_ptr<FestivalPhaseProperties>>
    CollectChildren(const std::function<bool(const FestivalPhaseTransitionProperties&)>& match = {}) const;
    template <class T>
    std::vector<std::shared_ptr<T>> CollectRequirements(const std::function<bool(const T&)>& match = {}) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& transition : _transitions)
            for (auto& requirement : transition->CollectRequirements<T>(match))
                found.push_back(std::move(requirement));
        return found;
    }

    void FindProblems(std::vector<std::string>& problems) const override;

private:
    std::vector<std::shared_ptr<FestivalPhaseTransitionProperties>> _transitions;
    std::vector<std::shared_ptr<FestivalActivityProperties>> _activities;
    std::vector<std::shared_ptr<FestivalNotificationProperties>> _notifications;
    std::vector<FestivalPhaseTag> _phaseTags;
    std::optional<FestivalCurrencies> _walletHardCap;
    std::optional<FestivalCurrencies> _walletSoftCap;
};

/// A festival: its window, its first phase, its wallet and what it pays at the end.
class FestivalProperties final : public FestivalObjectProperties {
public:
    FestivalProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    const std::string& StringReference() const { return _stringReference; }
    DateTime StartDate() const { return _startDate; }
    DateTime ExpireDate() const { return _expireDate; }
    const std::shared_ptr<FestivalPhaseProperties>& StartPhase() const { return _startPhase; }
    const FestivalCurrencies& InitialWalletCurrency() const { return _initialWalletCurrency; }
    const FestivalCurrencies& WalletCapIncreaseGoldCost() const { return _walletCapIncreaseGoldCost; }
    const std::string& SuccessRewardBuildingName() const { return _successRewardBuildingName; }
    const FestivalCurrencies& WalletLeftOversToCashRewardRatio() const { return _walletLeftOversToCashRewardRatio; }
    const std::vector<std::shared_ptr<FestivalNotificationProperties>>& PreFestivalNotifications() const {
        return _preFestivalNotifications;
    }

    /// Also of every phase that can follow the first.
    void FindProblems(std::vector<std::string>& problems) const override;

private:
    std::string _stringReference;
    DateTime _startDate;
    DateTime _expireDate;
    std::shared_ptr<FestivalPhaseProperties> _startPhase;
    FestivalCurrencies _initialWalletCurrency;
    FestivalCurrencies _walletCapIncreaseGoldCost;
    std::string _successRewardBuildingName;
    FestivalCurrencies _walletLeftOversToCashRewardRatio;
    std::vector<std::shared_ptr<FestivalNotificationProperties>> _preFestivalNotifications;
};

/// The root, "festivalSystem": the festivals that may run, in the file's order. One that lacks a required value is
/// logged and left out.
class FestivalSystemProperties final : public FestivalObjectProperties {
public:
    FestivalSystemProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    const std::vector<std::shared_ptr<KVBFestivalSystem::FestivalProperties>>& FestivalProperties() const {
        return _festivals;
    }

private:
    std::vector<std::shared_ptr<KVBFestivalSystem::FestivalProperties>> _festivals;
};

namespace TimeSpanExtensions {

/// Throw `NotImplementedError` for `TimeUnitType::None`.
double GetTotalTime(TimeSpan span, TimeUnitType unit);
std::string GetPluralKeyForTimeUnit(TimeUnitType unit);

} // namespace TimeSpanExtensions

} // namespace KVBFestivalSystem
