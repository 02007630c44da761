#pragma once

#include "framework/services/Singleton.h"
#include "game/festival/core/FestivalFactories.h"

namespace KVBFestivalSystem {

/// Makes, restores and wires the six kinds of requirement by their properties' "type".
class FestivalPhaseTransitionRequirementFactory final
    : public TALMOEngine::Singleton<FestivalPhaseTransitionRequirementFactory>,
      public IFestivalPhaseTransitionRequirementFactory {
public:
    /// Throws `NotImplementedError` for a type without a class.
    std::shared_ptr<FestivalPhaseTransitionRequirement>
    CreatePhaseTransitionRequirement(const std::shared_ptr<FestivalPhaseTransitionRequirementProperties>& properties,
                                     Festival& festival, FestivalPhase& phase) override;
    std::shared_ptr<FestivalPhaseTransitionRequirement>
    CreatePhaseTransitionRequirement(KVB::StorageDictionary storage, Properties& properties) override;
    void ResolvePhaseTransitionRequirementDependencies(FestivalPhaseTransitionRequirement& requirement,
                                                       Festival& festival, FestivalPhase& phase) override;

private:
    friend Singleton;
    FestivalPhaseTransitionRequirementFactory() = default;
};

} // namespace KVBFestivalSystem
