#pragma once

#include "game/festival/core/FestivalNotifications.h"
#include "game/festival/core/FestivalPhaseTransition.h"

namespace KVBFestivalSystem {

/// One step of a festival: its ways out, tried in order, and what the player can do meanwhile.
class FestivalPhase final : public Tracked,
                            public KVB::ICanSerialize,
                            public IHaveFestivalNotifications,
                            public std::enable_shared_from_this<FestivalPhase> {
public:
    static constexpr std::string_view BaseKeyKey = "FestivalPhaseBaseKey";
    static constexpr std::string_view TransitionsKey = "FestivalPhaseTransitions";
    static constexpr std::string_view ActivitiesKey = "FestivalActivities";

    using Predicate = std::function<bool(const FestivalActivity&)>;

private:
    struct NewPhase {};

public:
    /// Only for `Build`.
    FestivalPhase(NewPhase, std::shared_ptr<FestivalPhaseProperties> properties,
                  IFestivalActivityFactory& activityFactory,
                  IFestivalPhaseTransitionRequirementFactory& requirementFactory);

    /// A new phase: its transitions first, then its activities, of which the carried ones come first and stay the
    /// same objects. `Build` makes one, since its parts need a share in it.
    static std::shared_ptr<FestivalPhase> Build(std::shared_ptr<FestivalPhaseProperties> properties, Festival& festival,
                                                IFestivalActivityFactory& activityFactory,
                                                IFestivalPhaseTransitionRequirementFactory& requirementFactory,
                                                std::vector<std::shared_ptr<FestivalActivity>> carriedActivities);
    /// Throws `FestivalRestoreError` for a base key the file lacks.
    FestivalPhase(KVB::StorageDictionary storage, Properties& properties, IFestivalActivityFactory& activityFactory,
                  IFestivalPhaseTransitionRequirementFactory& requirementFactory);

    const FestivalPhaseProperties& Props() const { return *_props; }
    const std::shared_ptr<FestivalPhaseProperties>& SharedProps() const { return _props; }
    /// Null until it is built or resolved.
    const KVBFestivalSystem::FestivalProperties* FestivalProperties() const { return _festivalProperties.get(); }
    const std::vector<std::shared_ptr<FestivalPhaseTransition>>& Transitions() const { return _transitions; }
    const std::vector<std::shared_ptr<FestivalActivity>>& Activities() const { return _activities; }

    void ResolveDependencies(Festival& festival);
    /// Fires the first transition that is complete, if any.
    void ProgressFestival();
    /// The least time left among the transitions that wait only for time; zero without one.
    TimeSpan FindMinimumTimeRequirement() const;

    std::vector<std::shared_ptr<FestivalActivity>> GetActivities(const Predicate& predicate) const;
    bool HasActivity(FestivalActivityType type) const;
    bool HasActivity(const Predicate& predicate) const;
    bool HasActivity(const FestivalActivity& activity) const;
    template <class T>
    std::shared_ptr<T> GetFirstActivity(const std::function<bool(const T&)>& predicate = {}) const {
        for (const auto& activity : _activities)
            if (auto typed = std::dynamic_pointer_cast<T>(activity); typed && (!predicate || predicate(*typed)))
                return typed;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetFirstRequirement(const std::function<bool(const T&)>& predicate = {}) const {
        for (const auto& transition : _transitions)
            if (auto found = transition->GetFirstRequirement<T>(predicate))
                return found;
        return nullptr;
    }
    /// Ties keep the earlier transition's.
    template <class T>
    std::shared_ptr<T> GetFirstRequirement(const std::function<bool(const T&)>& predicate,
                                           const std::function<int(const T&, const T&)>& comparison) const {
        std::shared_ptr<T> best;
        for (const auto& transition : _transitions)
            if (auto candidate = transition->GetFirstRequirement<T>(predicate, comparison))
                if (!best || comparison(*best, *candidate) > 0)
                    best = std::move(candidate);
        return best;
    }

    FestivalNotifications GetNotifications(const CreateFestivalNotification& create,
                                           const FestivalLocalizer& localizer) const override;
    KVB::StorageDictionary Serialize() override;

    Event<FestivalPhase&, FestivalPhaseTransition&> TransitionCompletedEvent;

private:
    void ListenTo(FestivalPhaseTransition& transition);
    void OnTransitionCompleted(FestivalPhaseTransition& transition);

    std::shared_ptr<FestivalPhaseProperties> _props;
    std::shared_ptr<const KVBFestivalSystem::FestivalProperties> _festivalProperties;
    std::vector<std::shared_ptr<FestivalPhaseTransition>> _transitions;
    std::vector<std::shared_ptr<FestivalActivity>> _activities;
    IFestivalActivityFactory& _activityFactory;
    IFestivalPhaseTransitionRequirementFactory& _requirementFactory;
    std::vector<Subscription> _subscriptions;
    KVB::StorageDictionary _storage;
};

} // namespace KVBFestivalSystem
