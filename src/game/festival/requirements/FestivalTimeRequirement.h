#pragma once

#include "game/festival/core/FestivalPhaseTransitionRequirement.h"
#include "game/festival/properties/RequirementProperties.h"

namespace KVBFestivalSystem {

/// Met once a moment counted from the festival's start date has come. Its phase polls it.
class FestivalTimeRequirement final : public TypedRequirement<FestivalTimeRequirementProperties> {
public:
    struct Dependencies : FestivalPhaseTransitionRequirement::Dependencies {
        Dependencies(FestivalPhase& phase, const KVBFestivalSystem::FestivalProperties& festival)
            : FestivalPhaseTransitionRequirement::Dependencies(phase), FestivalProperties(festival) {}
        const KVBFestivalSystem::FestivalProperties& FestivalProperties;
    };

    FestivalTimeRequirement(std::shared_ptr<FestivalTimeRequirementProperties> properties, FestivalPhase& phase,
                            const FestivalProperties& festival);
    FestivalTimeRequirement(KVB::StorageDictionary storage,
                            std::shared_ptr<FestivalTimeRequirementProperties> properties)
        : TypedRequirement(std::move(storage), std::move(properties)) {}

    bool IsCompleted() const override;
    void ResolveDependencies(const IDependencies& dependencies) override;

    DateTime EndDate() const { return _endDate; }
    /// In seconds; negative once past.
    double RemainingTime() const;

    /// Of the phase's time requirements, the one that ends first, or last. Less than a second apart counts as equal.
    static std::shared_ptr<FestivalTimeRequirement> GetEarliestTimeRequirement(const FestivalPhase& phase);
    static std::shared_ptr<FestivalTimeRequirement> GetLatestTimeRequirement(const FestivalPhase& phase);

private:
    DateTime _endDate;
};

} // namespace KVBFestivalSystem
