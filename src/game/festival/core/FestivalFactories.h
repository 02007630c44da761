#pragma once

#include "base/TypeName.h"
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

/// The properties of a kind as its own class; `InvalidCastError` when the file's "type" and the class disagree.
template <class T, class Base>
std::shared_ptr<T> PropertiesAs(const std::shared_ptr<Base>& properties) {
    auto typed = std::dynamic_pointer_cast<T>(properties);
    if (!typed)
        throw InvalidCastError(fmt::format("'{}' is no {}.", properties->BaseKey(), TypeName<T>()));
    return typed;
}

/// For a "type" without a class, which only a broken balance file has.
[[noreturn]] inline void ThrowMissingCreation(std::string_view what, std::string_view type) {
    throw NotImplementedError(fmt::format("Missing {} creation for '{}'", what, type));
}

/// A saved festival that the balance file can no longer rebuild: a base key it held is gone.
class FestivalRestoreError : public Error {
public:
    using Error::Error;
};

} // namespace KVBFestivalSystem
