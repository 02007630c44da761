/*
 * Turns the properties of a festival phase's requirements into objects by comparing their type
 * string with six known names. A requirement is either new, built with its live phase and
 * festival, or restored from storage, built from its saved data and properties alone. A restored
 * one has to go through the dependency method afterwards, which hands it the phase and, for some
 * types, the festival, its properties or its wallet. The three methods hold separate chains of
 * type names, so a new type needs a branch in all of them.
 */
#include "game/festival/requirements/FestivalPhaseTransitionRequirementFactory.h"

#include "game/festival/core/Festival.h"
#include "game/festival/requirements/FestivalBuildingRequirement.h"
#include "game/festival/requirements/FestivalDeliveryRequirement.h"
#include "game/festival/requirements/FestivalRewardAcceptedRequirement.h"
#include "game/festival/requirements/FestivalTimeRequirement.h"

namespace KVBFestivalSystem {
namespace {

// Shortens the downcast from the base properties to the class that a requirement's constructor
// takes. The type string has already picked the branch, so each branch must name the properties
// class that belongs to its type.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<FestivalPhaseTransitionRequirementProperties>& properties) {
    return PropertiesAs<T>(properties);
}

} // namespace

std::shared_ptr<FestivalPhaseTransitionRequirement>
FestivalPhaseTransitionRequirementFactory::CreatePhaseTransitionRequirement(
    const std::shared_ptr<FestivalPhaseTransitionRequirementProperties>& properties, Festival& festival,
    FestivalPhase& phase) {
    const std::string& type = properties->Type();
    if (type == "festivalTimeReq")
        return std::make_shared<FestivalTimeRequirement>(As<FestivalTimeRequirementProperties>(properties), phase,
                                                         *festival.Props());
    // The three building types share one properties class, so only the type string tells them
    // apart.
    if (type == "festivalBuildBuildingReq")
        return std::make_shared<FestivalBuildBuildingRequirement>(As<FestivalBuildingRequirementProperties>(properties),
                                                                  phase);
    if (type == "festivalConstructedBuildingReq")
        return std::make_shared<FestivalConstructedBuildingRequirement>(
            As<FestivalBuildingRequirementProperties>(properties), phase);
    if (type == "festivalNotBuildBuildingReq")
        return std::make_shared<FestivalNotBuildBuildingRequirement>(
            As<FestivalBuildingRequirementProperties>(properties), phase);
    if (type == "festivalDeliveryReq")
        return std::make_shared<FestivalDeliveryRequirement>(As<FestivalDeliveryRequirementProperties>(properties),
                                                             phase, festival.Wallet());
    // Constructing this one already has effects: it subscribes to the festival and asks for its
    // reward popup.
    if (type == "festivalRewardAcceptedReq")
        return std::make_shared<FestivalRewardAcceptedRequirement>(
            As<FestivalRewardAcceptedRequirementProperties>(properties), phase, festival);
    ThrowMissingCreation("FestivalPhaseTransitionRequirement", type);
}

std::shared_ptr<FestivalPhaseTransitionRequirement>
FestivalPhaseTransitionRequirementFactory::CreatePhaseTransitionRequirement(KVB::StorageDictionary storage,
                                                                            Properties& properties) {
    // The saved data refers to its properties by key. A missing key reads as "unknown" and goes
    // through the same lookup.
    const std::string baseKey = storage.Get(FestivalPhaseTransitionRequirement::BaseKeyKey, "unknown");
    const auto found = properties.GetProperties<FestivalPhaseTransitionRequirementProperties>(baseKey);
    // A key that matches no properties yields null instead of an exception, so callers have to
    // check for it. Properties that are found but have an unhandled type still throw at the end.
    if (!found)
        return nullptr;
    const std::string& type = found->Type();
    if (type == "festivalTimeReq")
        return std::make_shared<FestivalTimeRequirement>(storage, As<FestivalTimeRequirementProperties>(found));
    if (type == "festivalBuildBuildingReq")
        return std::make_shared<FestivalBuildBuildingRequirement>(storage,
                                                                  As<FestivalBuildingRequirementProperties>(found));
    if (type == "festivalConstructedBuildingReq")
        return std::make_shared<FestivalConstructedBuildingRequirement>(
            storage, As<FestivalBuildingRequirementProperties>(found));
    if (type == "festivalNotBuildBuildingReq")
        return std::make_shared<FestivalNotBuildBuildingRequirement>(storage,
                                                                     As<FestivalBuildingRequirementProperties>(found));
    if (type == "festivalDeliveryReq")
        return std::make_shared<FestivalDeliveryRequirement>(storage, As<FestivalDeliveryRequirementProperties>(found));
    if (type == "festivalRewardAcceptedReq")
        return std::make_shared<FestivalRewardAcceptedRequirement>(
            storage, As<FestivalRewardAcceptedRequirementProperties>(found));
    ThrowMissingCreation("FestivalPhaseTransitionRequirement", type);
}

void FestivalPhaseTransitionRequirementFactory::ResolvePhaseTransitionRequirementDependencies(
    FestivalPhaseTransitionRequirement& requirement, Festival& festival, FestivalPhase& phase) {
    const std::string& type = requirement.PropertiesType();
    // Each branch must build the Dependencies struct of the requirement's own class: the time and
    // reward requirements dynamic_cast the reference to theirs, and a plain base struct would
    // throw std::bad_cast there. The building types get just the phase.
    if (type == "festivalTimeReq")
        requirement.ResolveDependencies(FestivalTimeRequirement::Dependencies(phase, *festival.Props()));
    else if (type == "festivalRewardAcceptedReq")
        requirement.ResolveDependencies(FestivalRewardAcceptedRequirement::Dependencies(phase, festival));
    else if (type == "festivalDeliveryReq")
        requirement.ResolveDependencies(FestivalDeliveryRequirement::Dependencies(phase, festival.Wallet()));
    else if (type == "festivalBuildBuildingReq" || type == "festivalConstructedBuildingReq" ||
             type == "festivalNotBuildBuildingReq")
        requirement.ResolveDependencies(FestivalPhaseTransitionRequirement::Dependencies(phase));
    else
        throw NotImplementedError(fmt::format("Missing Dependencies creation for '{}'", type));
}

} // namespace KVBFestivalSystem
