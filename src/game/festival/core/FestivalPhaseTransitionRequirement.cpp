/*
 * Links a requirement to its phase at construction or, after a restore, in ResolveDependencies,
 * and adds its properties' base key to the storage it keeps.
 */
#include "game/festival/core/FestivalPhaseTransitionRequirement.h"

#include "game/festival/core/FestivalPhase.h"

namespace KVBFestivalSystem {

FestivalPhaseTransitionRequirement::FestivalPhaseTransitionRequirement(
    std::shared_ptr<FestivalPhaseTransitionRequirementProperties> properties, FestivalPhase& phase)
    : _properties(std::move(properties)), _phase(&phase) {}

void FestivalPhaseTransitionRequirement::ResolveDependencies(const IDependencies& dependencies) {
    // A reference cast throws std::bad_cast for dependencies of another kind, so no wrong object
    // is read.
    _phase = &dynamic_cast<const Dependencies&>(dependencies).Phase;
}

KVB::StorageDictionary FestivalPhaseTransitionRequirement::Serialize() {
    _storage.Set(BaseKeyKey, PropertiesBaseKey());
    return _storage;
}

} // namespace KVBFestivalSystem
