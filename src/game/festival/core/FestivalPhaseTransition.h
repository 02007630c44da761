#pragma once

#include "game/festival/core/FestivalFactories.h"

namespace KVBFestivalSystem {

/// Leads from its phase to the next one, or ends the festival, once all of its requirements are met.
class FestivalPhaseTransition final : public Tracked,
                                      public KVB::ICanSerialize,
                                      public std::enable_shared_from_this<FestivalPhaseTransition> {
public:
    static constexpr std::string_view BaseKeyKey = "FestivalPhaseTransitionBaseKey";
    static constexpr std::string_view RequirementsKey = "FestivalPhaseTransitionRequirements";

    /// A new one, which makes its requirements and listens to them.
    FestivalPhaseTransition(std::shared_ptr<FestivalPhaseTransitionProperties> properties, Festival& festival,
                            FestivalPhase& phase, IFestivalPhaseTransitionRequirementFactory& requirementFactory);
    /// A restored one, which is only polled. Throws `FestivalRestoreError` for a base key the file lacks.
    FestivalPhaseTransition(KVB::StorageDictionary storage, Properties& properties,
                            IFestivalPhaseTransitionRequirementFactory& requirementFactory);

    const FestivalPhaseTransitionProperties& Props() const { return *_props; }
    const std::vector<std::shared_ptr<FestivalPhaseTransitionRequirement>>& Requirements() const {
        return _requirements;
    }
    /// Also without requirements.
    bool IsCompleted() const;

    void ResolveDependencies(Festival& festival, FestivalPhase& phase);
    KVB::StorageDictionary Serialize() override;

    template <class T>
    std::shared_ptr<T> GetFirstRequirement(const std::function<bool(const T&)>& predicate = {}) const {
        for (const auto& requirement : _requirements)
            if (auto typed = std::dynamic_pointer_cast<T>(requirement); typed && (!predicate || predicate(*typed)))
                return typed;
        return nullptr;
    }
    /// The first of those that match, by `comparison`, which answers like a difference.
    template <class T>
    std::shared_ptr<T> GetFirstRequirement(const std::function<bool(const T&)>& predicate,
                                           const std::function<int(const T&, const T&)>& comparison) const {
        std::vector<std::shared_ptr<T>> matching;
        for (const auto& requirement : _requirements)
            if (auto typed = std::dynamic_pointer_cast<T>(requirement); typed && (!predicate || predicate(*typed)))
                matching.push_back(std::move(typed));
        std::ranges::stable_sort(matching, [&](const auto& a, const auto& b) { return comparison(*a, *b) < 0; });
        return matching.empty() ? nullptr : matching.front();
    }
    /// When every requirement meets `condition`, those that meet `collect`; else none.
    std::vector<std::shared_ptr<FestivalPhaseTransitionRequirement>>
    CollectIfCondition(const std::function<bool(const FestivalPhaseTransitionRequirement&)>& collect,
                       const std::function<bool(const FestivalPhaseTransitionRequirement&)>& condition) const;

    Event<FestivalPhaseTransition&> TransitionCompletedEvent;

private:
    void OnRequirementCompletionChanged(FestivalPhaseTransitionRequirement& requirement);

    std::shared_ptr<FestivalPhaseTransitionProperties> _props;
    std::vector<std::shared_ptr<FestivalPhaseTransitionRequirement>> _requirements;
    IFestivalPhaseTransitionRequirementFactory& _requirementFactory;
    std::vector<Subscription> _subscriptions;
    KVB::StorageDictionary _storage;
};

} // namespace KVBFestivalSystem
