/*
 * Compares the current UTC time with an end date worked out from the festival's start date. The
 * end date is kept in the object but not saved, so a restored requirement has none until its
 * dependencies are resolved. The two lookups pick one of a phase's time requirements with the same
 * comparison, once forwards and once reversed.
 */
#include "game/festival/requirements/FestivalTimeRequirement.h"

#include "game/festival/core/DateTimeWrapper.h"
#include "game/festival/core/FestivalPhase.h"

namespace KVBFestivalSystem {
namespace {

/// Truncated to whole seconds, so that times less than a second apart compare as equal.
int CompareByRemainingTime(const FestivalTimeRequirement& a, const FestivalTimeRequirement& b) {
    // With 60 seconds left on a and 90 on b the result is -30, which puts a first; 60.0 against
    // 60.4 gives 0.
    return static_cast<int>(a.RemainingTime() - b.RemainingTime());
}

} // namespace

FestivalTimeRequirement::FestivalTimeRequirement(std::shared_ptr<FestivalTimeRequirementProperties> properties,
                                                 FestivalPhase& phase, const FestivalProperties& festival)
    : TypedRequirement(std::move(properties), phase), _endDate(Props().CalculateEndDate(festival.StartDate())) {}

void FestivalTimeRequirement::ResolveDependencies(const IDependencies& dependencies) {
    FestivalPhaseTransitionRequirement::ResolveDependencies(dependencies);
    // Must run before a restored requirement is asked for its completion or remaining time.
    _endDate = Props().CalculateEndDate(dynamic_cast<const Dependencies&>(dependencies).FestivalProperties.StartDate());
}

bool FestivalTimeRequirement::IsCompleted() const {
    return DateTimeWrapper::UtcNow() >= _endDate;
}

double FestivalTimeRequirement::RemainingTime() const {
    return (_endDate - DateTimeWrapper::UtcNow()).TotalSeconds();
}

std::shared_ptr<FestivalTimeRequirement>
FestivalTimeRequirement::GetEarliestTimeRequirement(const FestivalPhase& phase) {
    return phase.GetFirstRequirement<FestivalTimeRequirement>({}, &CompareByRemainingTime);
}

std::shared_ptr<FestivalTimeRequirement> FestivalTimeRequirement::GetLatestTimeRequirement(const FestivalPhase& phase) {
    return phase.GetFirstRequirement<FestivalTimeRequirement>(
        {}, [](const FestivalTimeRequirement& a, const FestivalTimeRequirement& b) {
            // Swapped arguments reverse the order, so 90 seconds left comes before 60.
            return CompareByRemainingTime(b, a);
        });
}

} // namespace KVBFestivalSystem
