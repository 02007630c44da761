/*
 * Follows one building by name through the events of the current island. `SetUp` remembers the
 * island, `Inspect` searches it once its grid is there, and from then on the object either waits
 * for a matching building to be added or follows the one it has until that is removed. The
 * handlers keep no result: they fire the change event, and `IsCompleted` works out the answer
 * afresh from the island and the statistics. Loading another island starts the cycle again, and a
 * completed transition of the phase ends it.
 */
#include "game/festival/requirements/FestivalBuildingRequirement.h"

#include "game/economy/stats/KVBGameStats.h"
#include "game/festival/core/FestivalPhase.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Building.h"

namespace KVBFestivalSystem {

using TALMOEngine::Building;
using TALMOEngine::IsometricIsland;

FestivalBuildingRequirement::FestivalBuildingRequirement(
    std::shared_ptr<FestivalBuildingRequirementProperties> properties, FestivalPhase& phase)
    : TypedRequirement(std::move(properties), phase) {
    SetUp();
}

FestivalBuildingRequirement::~FestivalBuildingRequirement() = default;

// The restoring constructor does not subscribe to anything, so watching starts here. The base goes
// first because `SetUp` asks for `Phase()`.
void FestivalBuildingRequirement::ResolveDependencies(const IDependencies& dependencies) {
    FestivalPhaseTransitionRequirement::ResolveDependencies(dependencies);
    SetUp();
}

// Without a phase the island is still watched, but no transition will end the watching.
void FestivalBuildingRequirement::SetUp() {
    RememberCurrentIsland();
    if (FestivalPhase* phase = Phase())
        _transitionCompleted =
            phase->TransitionCompletedEvent.Subscribe(Bind(this, &FestivalBuildingRequirement::OnTransitionCompleted));
}

// After this no island event reaches the object, the loading of another island included.
void FestivalBuildingRequirement::OnTransitionCompleted(FestivalPhase& /*phase*/,
                                                        FestivalPhaseTransition& /*transition*/) {
    _transitionCompleted.Cancel();
    ForgetIsland();
}

// Starts by dropping the old island, so that repeated calls do not leave subscriptions to it
// behind. The loaded event is subscribed even when there is no current island, which is how
// watching begins later in that case.
void FestivalBuildingRequirement::RememberCurrentIsland() {
    ForgetIsland();
    if (IsometricIsland* island = IsometricIsland::Current()) {
        _island = island;
        // The search waits for the grid, since a building missing before then does not mean that
        // the island has none.
        if (island->HasGridDeserialized())
            Inspect();
        else
            _gridDeserialized = island->GridHasDeserializedEvent.Subscribe(
                Bind(this, &FestivalBuildingRequirement::OnGridDeserialized));
    }
    _islandLoaded =
        IsometricIsland::IslandLoadedEvent().Subscribe(Bind(this, &FestivalBuildingRequirement::OnIslandLoaded));
}

// Clears `_island` as well, so `FindBuilding` gives null until an island is remembered again.
void FestivalBuildingRequirement::ForgetIsland() {
    _gridDeserialized.Cancel();
    _buildingAdded.Cancel();
    _buildingRemoved.Cancel();
    _constructionCompleted.Cancel();
    _island = nullptr;
    _islandLoaded.Cancel();
}

void FestivalBuildingRequirement::OnIslandLoaded(Engine::Object& /*island*/) {
    RememberCurrentIsland();
}

void FestivalBuildingRequirement::OnGridDeserialized(IsometricIsland& /*island*/) {
    Inspect();
}

// Reached at once or through the grid event, which is needed just once per island. It leaves the
// object in one of two states: following a building, or waiting for one to be added.
void FestivalBuildingRequirement::Inspect() {
    _gridDeserialized.Cancel();
    if (Building* building = FindBuilding())
        Follow(*building);
    else if (IsometricIsland* island = _island.Get())
        _buildingAdded =
            island->BuildingAddedEvent.Subscribe(Bind(this, &FestivalBuildingRequirement::OnBuildingAdded));
}

void FestivalBuildingRequirement::Follow(Building& building) {
    IsometricIsland* island = _island.Get();
    if (!island)
        return;
    // Subscribed before the event below fires. A listener may answer by completing the transition,
    // which cancels the subscriptions; one made after that would outlive the watching.
    _buildingRemoved =
        island->BuildingRemovedEvent.Subscribe(Bind(this, &FestivalBuildingRequirement::OnBuildingRemoved));
    if (building.IsConstructed())
        FireRequirementCompletionChangedEvent();
    else
        _constructionCompleted = island->BuildingConstructionCompletedEvent.Subscribe(
            Bind(this, &FestivalBuildingRequirement::OnConstructionCompleted));
}

// The island reports buildings of other names too, hence the check here and in the next two
// handlers.
void FestivalBuildingRequirement::OnBuildingAdded(IsometricIsland& /*island*/, Building& building) {
    if (!Matches(building))
        return;
    _buildingAdded.Cancel();
    Follow(building);
}

void FestivalBuildingRequirement::OnConstructionCompleted(IsometricIsland& /*island*/, Building& building,
                                                          double /*time*/) {
    if (!Matches(building))
        return;
    // Construction is reported once for the followed building; the removal subscription stays, as
    // it can still be torn down.
    _constructionCompleted.Cancel();
    FireRequirementCompletionChangedEvent();
}

// Goes back to waiting for a new building, and fires last, when the subscriptions already match
// the new state.
void FestivalBuildingRequirement::OnBuildingRemoved(IsometricIsland& island, Building& building) {
    if (!Matches(building))
        return;
    _buildingAdded = island.BuildingAddedEvent.Subscribe(Bind(this, &FestivalBuildingRequirement::OnBuildingAdded));
    _buildingRemoved.Cancel();
    _constructionCompleted.Cancel();
    FireRequirementCompletionChangedEvent();
}

bool FestivalBuildingRequirement::Matches(const Building& building) const {
    return building.CachedName() == Props().BuildingName();
}

// Skips empty handles in the island's list.
Building* FestivalBuildingRequirement::FindBuilding() const {
    const IsometricIsland* island = _island.Get();
    if (!island)
        return nullptr;
    for (const Handle<Building>& building : island->BuildingsOnIsland())
        if (building && Matches(*building))
            return building.Get();
    return nullptr;
}

// Keeps "no statistics" apart from a count of 0, because `FestivalNotBuildBuildingRequirement`
// takes 0 as met.
std::optional<int> FestivalBuildingRequirement::NumberStanding() const {
    KVBGameStats* stats = KVBGameStats::InstanceIfAvailable();
    if (!stats)
        return std::nullopt;
    return stats->NumberOf(Props().BuildingName());
}

// Missing statistics count as no building, so the requirement is not met.
bool FestivalBuildBuildingRequirement::IsCompleted() const {
    return NumberStanding().value_or(0) > 0;
}

bool FestivalConstructedBuildingRequirement::IsCompleted() const {
    const Building* building = FindBuilding();
    return building && building->IsConstructed();
}

// With a count of 0 it is met. With a count of 1 it is met if that building is found finished on
// the current island, but not while it is under construction there or when it stands on another
// island, where `FindBuilding` does not look. Missing statistics give false, as nothing is known
// yet.
bool FestivalNotBuildBuildingRequirement::IsCompleted() const {
    const std::optional<int> standing = NumberStanding();
    if (!standing)
        return false;
    const Building* building = FindBuilding();
    return *standing == 0 || (building && building->IsConstructed());
}

} // namespace KVBFestivalSystem
