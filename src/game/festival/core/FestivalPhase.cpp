/*
 * Runs one step of a festival: it watches the step's transitions for a way out and holds its
 * activities. A phase comes either from `Build`, which makes the parts from the properties, or
 * from a saved record, which `ResolveDependencies` must then tie to the festival. A completed
 * transition reaches `TransitionCompletedEvent` by two paths: a new one pushes its own event,
 * while `ProgressFestival` polls new and restored ones alike. The time left in the transitions
 * also feeds the texts of timed notifications.
 */
#include "game/festival/core/FestivalPhase.h"

#include "game/festival/core/DateTimeWrapper.h"
#include "game/festival/core/Festival.h"
#include "game/festival/properties/RequirementProperties.h"
#include "game/festival/requirements/FestivalTimeRequirement.h"

#include <cmath>

namespace KVBFestivalSystem {
namespace {

/// From the festival's start; zero or less once past.
int DelayInSeconds(const FestivalProperties& festival, const FestivalNotificationProperties& notification,
                   DateTime now) {
    // Cut to whole seconds: with a start at 12:00:00 and 3600 elapsed seconds, 12:59:30 gives 30.
    // Half a second before firing gives 0, which `GetNotifications` skips.
    const DateTime fireTime = festival.StartDate() + TimeSpan::FromSeconds(notification.ElapsedSeconds());
    return static_cast<int>((fireTime - now).TotalSeconds());
}

std::string Describe(const FestivalNotificationProperties& notification, const FestivalLocalizer& localizer) {
    std::vector<KVB::Translation::LocalizedString> args;
    for (const std::string& key : notification.StringReferenceArgs())
        args.push_back(localizer.TranslateArg(key));
    return localizer.Translate(notification.StringReference(), args);
}

} // namespace

FestivalPhase::FestivalPhase(NewPhase, std::shared_ptr<FestivalPhaseProperties> properties,
                             IFestivalActivityFactory& activityFactory,
                             IFestivalPhaseTransitionRequirementFactory& requirementFactory)
    : _props(std::move(properties)), _activityFactory(activityFactory), _requirementFactory(requirementFactory) {}

std::shared_ptr<FestivalPhase> FestivalPhase::Build(std::shared_ptr<FestivalPhaseProperties> properties,
                                                    Festival& festival, IFestivalActivityFactory& activityFactory,
                                                    IFestivalPhaseTransitionRequirementFactory& requirementFactory,
                                                    std::vector<std::shared_ptr<FestivalActivity>> carriedActivities) {
    auto phase =
        std::make_shared<FestivalPhase>(NewPhase(), std::move(properties), activityFactory, requirementFactory);
    // Set before the parts are made, since they are handed this phase and can ask it for the
    // festival's properties.
    phase->_festivalProperties = festival.SharedProps();
    for (const auto& transitionProperties : phase->_props->Transitions()) {
        auto transition =
            std::make_shared<FestivalPhaseTransition>(transitionProperties, festival, *phase, requirementFactory);
        // Listening begins once the transition is whole, so a requirement already met at its
        // creation is not heard here; `ProgressFestival` finds it.
        phase->ListenTo(*transition);
        phase->_transitions.push_back(std::move(transition));
    }
    phase->_activities = std::move(carriedActivities);
    for (const auto& activityProperties : phase->_props->Activities()) {
        // Matched by base key against all that the phase holds so far: carried A and B with
        // properties for B and C give A, B, C. A carried activity stays even when this phase's
        // properties do not name it, and a key listed twice is made once.
        const bool carried = std::ranges::any_of(phase->_activities, [&](const auto& activity) {
            return activity->PropertiesBaseKey() == activityProperties->BaseKey();
        });
        if (!carried)
            phase->_activities.push_back(activityFactory.CreateActivity(activityProperties, festival));
    }
    return phase;
}

FestivalPhase::FestivalPhase(KVB::StorageDictionary storage, Properties& properties,
                             IFestivalActivityFactory& activityFactory,
                             IFestivalPhaseTransitionRequirementFactory& requirementFactory)
    : _activityFactory(activityFactory), _requirementFactory(requirementFactory), _storage(storage) {
    const std::string baseKey = storage.Get(BaseKeyKey, "unknown");
    _props = properties.GetProperties<FestivalPhaseProperties>(baseKey);
    if (!_props)
        throw FestivalRestoreError(fmt::format("The phase '{}' is gone.", baseKey));
    _transitions = storage.GetModels(TransitionsKey, [&](KVB::StorageDictionary record) {
        return std::make_shared<FestivalPhaseTransition>(std::move(record), properties, requirementFactory);
    });
    _activities = storage.GetModels(ActivitiesKey, [&](KVB::StorageDictionary record) {
        auto activity = activityFactory.CreateActivity(std::move(record), properties);
        // One lost activity fails the whole phase instead of restoring it with fewer.
        if (!activity)
            throw FestivalRestoreError(fmt::format("An activity of the phase '{}' is gone.", baseKey));
        return activity;
    });
}

// To be called once per restored phase, as each call subscribes to every transition again.
void FestivalPhase::ResolveDependencies(Festival& festival) {
    _festivalProperties = festival.SharedProps();
    for (const auto& transition : _transitions) {
        transition->ResolveDependencies(festival, *this);
        ListenTo(*transition);
    }
    for (const auto& activity : _activities)
        _activityFactory.ResolveFestivalActivityDependencies(*activity, festival);
}

void FestivalPhase::ListenTo(FestivalPhaseTransition& transition) {
    _subscriptions.push_back(
        transition.TransitionCompletedEvent.Subscribe(Bind(this, &FestivalPhase::OnTransitionCompleted)));
}

void FestivalPhase::OnTransitionCompleted(FestivalPhaseTransition& transition) {
    // A handler may let go of the last share in this phase; the local one keeps it valid until the
    // event returns.
    const std::shared_ptr<FestivalPhase> keepAlive = shared_from_this();
    TransitionCompletedEvent(*this, transition);
}

void FestivalPhase::ProgressFestival() {
    for (const auto& transition : _transitions) {
        if (transition->IsCompleted()) {
            // Both shares are needed: a handler may drop this phase, and `transition` is only a
            // reference into its `_transitions`.
            const std::shared_ptr<FestivalPhase> keepAlive = shared_from_this();
            const std::shared_ptr<FestivalPhaseTransition> fired = transition;
            TransitionCompletedEvent(*this, *fired);
            // At most one way out is taken per call. Looping on would also walk a list that may
            // have died with `keepAlive`.
            return;
        }
    }
}

// A transition counts only if each of its requirements is a time requirement or already met. Say
// one waits 600 seconds and for an unmet goal, another 900 seconds beside a met goal: the first is
// passed over and the result is 900 seconds.
TimeSpan FestivalPhase::FindMinimumTimeRequirement() const {
    std::optional<double> least;
    for (const auto& transition : _transitions) {
        const auto taken = transition->CollectIfCondition(
            [](const FestivalPhaseTransitionRequirement& requirement) {
                return dynamic_cast<const FestivalTimeRequirement*>(&requirement) != nullptr;
            },
            [](const FestivalPhaseTransitionRequirement& requirement) {
                return dynamic_cast<const FestivalTimeRequirement*>(&requirement) || requirement.IsCompleted();
            });
        for (const auto& requirement : taken) {
            // The cast holds because the first predicate lets only `FestivalTimeRequirement`
            // through.
            const double remaining = static_cast<const FestivalTimeRequirement&>(*requirement).RemainingTime();
            if (!least || remaining < *least)
                least = remaining;
        }
    }
    return least ? TimeSpan::FromSeconds(*least) : TimeSpan();
}

std::vector<std::shared_ptr<FestivalActivity>> FestivalPhase::GetActivities(const Predicate& predicate) const {
    std::vector<std::shared_ptr<FestivalActivity>> found;
    for (const auto& activity : _activities)
        if (predicate(*activity))
            found.push_back(activity);
    return found;
}

bool FestivalPhase::HasActivity(FestivalActivityType type) const {
    return HasActivity([type](const FestivalActivity& activity) { return activity.Type() == type; });
}

bool FestivalPhase::HasActivity(const Predicate& predicate) const {
    return std::ranges::any_of(_activities, [&](const auto& activity) { return predicate(*activity); });
}

// By identity, not by base key: another object made from the same properties does not count.
bool FestivalPhase::HasActivity(const FestivalActivity& activity) const {
    return HasActivity([&](const FestivalActivity& other) { return &other == &activity; });
}

FestivalNotifications FestivalPhase::GetNotifications(const CreateFestivalNotification& create,
                                                      const FestivalLocalizer& localizer) const {
    FestivalNotifications notifications;
    // A restored phase has no start date to count from before `ResolveDependencies`.
    if (!_festivalProperties)
        return notifications;
    const DateTime now = DateTimeWrapper::UtcNow();
    for (const auto& notification : _props->Notifications()) {
        const int delay = DelayInSeconds(*_festivalProperties, *notification, now);
        if (delay <= 0)
            continue;
        std::string description;
        if (const auto* timed = dynamic_cast<const FestivalMinTimeReqNotificationProperties*>(notification.get())) {
            // The time that will be left when the notification shows, not now: 7200 seconds
            // remaining and a delay of 3600 leave 3600, which in hours is a count of 1.
            const TimeSpan left = FindMinimumTimeRequirement() - TimeSpan::FromSeconds(delay);
            const float inUnit = static_cast<float>(TimeSpanExtensions::GetTotalTime(left, timed->TimeUnit()));
            // Under the default rounding mode a half goes to the even neighbour: 2.5 becomes 2,
            // 3.5 becomes 4.
            const auto count = static_cast<std::int64_t>(std::nearbyint(inUnit));
            description = localizer.Translate(
                timed->StringReference(),
                {localizer.TranslateArg(TimeSpanExtensions::GetPluralKeyForTimeUnit(timed->TimeUnit()), count,
                                        {localizer.TranslateArg(count)})});
        } else {
            description = Describe(*notification, localizer);
        }
        notifications.push_back(
            create(NotificationNumbers::FestivalId, NotificationNumbers::ProfitChannel, delay, std::move(description)));
    }
    return notifications;
}

KVB::StorageDictionary FestivalPhase::Serialize() {
    // The keys must stay those that the restoring constructor reads.
    _storage.Set(BaseKeyKey, _props->BaseKey());
    _storage.Set(TransitionsKey, _transitions);
    _storage.Set(ActivitiesKey, _activities);
    return _storage;
}

} // namespace KVBFestivalSystem
