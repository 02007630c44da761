/*
 * Joins the requirements of one way out of a phase, which is open when all of them are met. A new
 * transition subscribes to each requirement and raises `TransitionCompletedEvent` when a change
 * leaves none unmet. A restored one subscribes to none, so its completion shows only when
 * `IsCompleted` is asked, as `FestivalPhase::ProgressFestival` does.
 */
#include "game/festival/core/FestivalPhaseTransition.h"

namespace KVBFestivalSystem {

FestivalPhaseTransition::FestivalPhaseTransition(std::shared_ptr<FestivalPhaseTransitionProperties> properties,
                                                 Festival& festival, FestivalPhase& phase,
                                                 IFestivalPhaseTransitionRequirementFactory& requirementFactory)
    : _props(std::move(properties)), _requirementFactory(requirementFactory) {
    for (const auto& requirementProperties : _props->Requirements()) {
        auto requirement = _requirementFactory.CreatePhaseTransitionRequirement(requirementProperties, festival, phase);
        // Subscribed only after the factory has returned, so a completion during creation is not
        // heard and is left to polling.
        _subscriptions.push_back(requirement->RequirementCompletionChangedEvent.Subscribe(
            Bind(this, &FestivalPhaseTransition::OnRequirementCompletionChanged)));
        _requirements.push_back(std::move(requirement));
    }
}

FestivalPhaseTransition::FestivalPhaseTransition(KVB::StorageDictionary storage, Properties& properties,
                                                 IFestivalPhaseTransitionRequirementFactory& requirementFactory)
    : _requirementFactory(requirementFactory), _storage(storage) {
    const std::string baseKey = storage.Get(BaseKeyKey, "unknown");
    _props = properties.GetProperties<FestivalPhaseTransitionProperties>(baseKey);
    if (!_props)
        throw FestivalRestoreError(fmt::format("The transition '{}' is gone.", baseKey));
    _requirements = storage.GetModels(RequirementsKey, [&](KVB::StorageDictionary record) {
        auto requirement = _requirementFactory.CreatePhaseTransitionRequirement(std::move(record), properties);
        // A null kept in the list would be dereferenced by `IsCompleted`, and leaving it out would
        // make the transition easier to complete than its properties say.
        if (!requirement)
            throw FestivalRestoreError(fmt::format("A requirement of the transition '{}' is gone.", baseKey));
        return requirement;
    });
}

bool FestivalPhaseTransition::IsCompleted() const {
    // `all_of` holds for an empty list, so a transition without requirements is ready at the
    // phase's first poll.
    return std::ranges::all_of(_requirements, [](const auto& requirement) { return requirement->IsCompleted(); });
}

void FestivalPhaseTransition::ResolveDependencies(Festival& festival, FestivalPhase& phase) {
    for (const auto& requirement : _requirements)
        _requirementFactory.ResolvePhaseTransitionRequirementDependencies(*requirement, festival, phase);
}

KVB::StorageDictionary FestivalPhaseTransition::Serialize() {
    _storage.Set(BaseKeyKey, _props->BaseKey());
    _storage.Set(RequirementsKey, _requirements);
    return _storage;
}

std::vector<std::shared_ptr<FestivalPhaseTransitionRequirement>> FestivalPhaseTransition::CollectIfCondition(
    const std::function<bool(const FestivalPhaseTransitionRequirement&)>& collect,
    const std::function<bool(const FestivalPhaseTransitionRequirement&)>& condition) const {
    std::vector<std::shared_ptr<FestivalPhaseTransitionRequirement>> collected;
    // A single requirement that fails `condition` empties the result, even when others meet
    // `collect`. The caller cannot tell this from a list where nothing met `collect`.
    if (!std::ranges::all_of(_requirements, [&](const auto& requirement) { return condition(*requirement); }))
        return collected;
    for (const auto& requirement : _requirements)
        if (collect(*requirement))
            collected.push_back(requirement);
    return collected;
}

void FestivalPhaseTransition::OnRequirementCompletionChanged(FestivalPhaseTransitionRequirement& /*requirement*/) {
    // The handlers may replace the phase that owns this transition.
    const std::shared_ptr<FestivalPhaseTransition> keepAlive = shared_from_this();
    // The event speaks for one requirement, so all are asked again: of two unmet ones, the first
    // to complete raises nothing, the second does.
    if (IsCompleted())
        TransitionCompletedEvent(*this);
}

} // namespace KVBFestivalSystem
