#pragma once

#include "game/festival/core/FestivalPhaseTransitionRequirement.h"

namespace KVBFestivalSystem {

class Festival;

/// Makes the running activity for the kind that its properties' "type" names.
class IFestivalActivityFactory {
public:
    virtual ~IFestivalActivityFactory() = default;
    virtual std::shared_ptr<FestivalActivity>
    CreateActivity(const std::shared_ptr<FestivalActivityProperties>& properties, Festival& festival) = 0;
    /// Null, with an error, when the file no longer has the record's base key.
    virtual std::shared_ptr<FestivalActivity> CreateActivity(KVB::StorageDictionary storage,
                                                             Properties& properties) = 0;
    virtual void ResolveFestivalActivityDependencies(FestivalActivity& activity, Festival& festival) = 0;
};

/// Makes the running requirement for the kind that its properties' "type" names.
class IFestivalPhaseTransitionRequirementFactory {
public:
    virtual ~IFestivalPhaseTransitionRequirementFactory() = default;
    virtual std::shared_ptr<FestivalPhaseTransitionRequirement>
    CreatePhaseTransitionRequirement(const std::shared_ptr<FestivalPhaseTransitionRequirementProperties>& properties,
                                     Festival& festival, FestivalPhase& phase) = 0;
    /// Null, with an error, when the file no longer has the record's base key.
    virtual std::shared_ptr<FestivalPhaseTransitionRequirement>
    CreatePhaseTransitionRequirement(KVB::StorageDictionary storage, Properties& properties) = 0;
    virtual void ResolvePhaseTransitionRequirementDependencies(FestivalPhaseTransitionRequirement& requirement,
                                                               Festival& festival, FestivalPhase& phase) = 0;
};

/// A saved festival that the balance file can no longer rebuild: a base key it held is gone.
class FestivalRestoreError : public Error {
public:
    using Error::Error;
};

} // namespace KVBFestivalSystem
