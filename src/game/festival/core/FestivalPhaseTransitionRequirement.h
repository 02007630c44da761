#pragma once

#include "base/Event.h"
#include "game/festival/core/FestivalActivity.h"

namespace KVBFestivalSystem {

class FestivalPhase;

/// Base of the conditions of a transition. Held by shared pointers, since a phase can be replaced while one of its
/// requirements is still reporting, and screens keep them.
class FestivalPhaseTransitionRequirement : public Tracked,
                                           public KVB::ICanSerialize,
                                           public IResolveDependencies,
                                           public std::enable_shared_from_this<FestivalPhaseTransitionRequirement> {
public:
    static constexpr std::string_view BaseKeyKey = "FestivalPhaseTransitionRequirementBaseKey";

    /// What every kind is handed after a restore.
    struct Dependencies : IDependencies {
        explicit Dependencies(FestivalPhase& phase) : Phase(phase) {}
        FestivalPhase& Phase;
    };

    virtual bool IsCompleted() const = 0;
    /// The base takes the phase.
    void ResolveDependencies(const IDependencies& dependencies) override;
    KVB::StorageDictionary Serialize() override;

    const std::string& PropertiesBaseKey() const { return _properties->BaseKey(); }
    const std::string& PropertiesType() const { return _properties->Type(); }
    const std::shared_ptr<FestivalPhaseTransitionRequirementProperties>& RequirementProperties() const {
        return _properties;
    }
    /// Null once the phase is gone.
    FestivalPhase* Phase() const { return _phase.Get(); }

    Event<FestivalPhaseTransitionRequirement&> RequirementCompletionChangedEvent;

protected:
    FestivalPhaseTransitionRequirement(std::shared_ptr<FestivalPhaseTransitionRequirementProperties> properties,
                                       FestivalPhase& phase);
    FestivalPhaseTransitionRequirement(KVB::StorageDictionary storage,
                                       std::shared_ptr<FestivalPhaseTransitionRequirementProperties> properties)
        : _properties(std::move(properties)), _storage(std::move(storage)) {}

    void FireRequirementCompletionChangedEvent() { RequirementCompletionChangedEvent(*this); }
    KVB::StorageDictionary& Storage() { return _storage; }

private:
    std::shared_ptr<FestivalPhaseTransitionRequirementProperties> _properties;
    Handle<FestivalPhase> _phase;
    KVB::StorageDictionary _storage;
};

/// Properties of one kind, for the kind's own class.
template <class Properties>
class TypedRequirement : public FestivalPhaseTransitionRequirement {
public:
    const Properties& Props() const { return *_props; }

protected:
    TypedRequirement(std::shared_ptr<Properties> properties, FestivalPhase& phase)
        : FestivalPhaseTransitionRequirement(properties, phase), _props(std::move(properties)) {}
    TypedRequirement(KVB::StorageDictionary storage, std::shared_ptr<Properties> properties)
        : FestivalPhaseTransitionRequirement(std::move(storage), properties), _props(std::move(properties)) {}

private:
    std::shared_ptr<Properties> _props;
};

} // namespace KVBFestivalSystem
