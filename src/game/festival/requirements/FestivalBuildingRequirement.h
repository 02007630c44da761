#pragma once

#include "game/festival/core/FestivalPhaseTransitionRequirement.h"
#include "game/festival/properties/RequirementProperties.h"

class KVBGameStats;

namespace Engine {
class Object;
}

namespace TALMOEngine {
class Building;
class IsometricIsland;
} // namespace TALMOEngine

namespace KVBFestivalSystem {

class FestivalPhaseTransition;

/// Watches the current island for a building of one object name, from its phase's start until the phase moves on. The
/// three kinds differ only in what counts as met.
class FestivalBuildingRequirement : public TypedRequirement<FestivalBuildingRequirementProperties> {
public:
    /// A new one watches at once; a restored one once it is resolved.
    FestivalBuildingRequirement(std::shared_ptr<FestivalBuildingRequirementProperties> properties,
                                FestivalPhase& phase);
    FestivalBuildingRequirement(KVB::StorageDictionary storage,
                                std::shared_ptr<FestivalBuildingRequirementProperties> properties)
        : TypedRequirement(std::move(storage), std::move(properties)) {}
    ~FestivalBuildingRequirement() override;

    void ResolveDependencies(const IDependencies& dependencies) override;

protected:
    bool Matches(const TALMOEngine::Building& building) const;
    /// The first matching building of the remembered island; null without one.
    TALMOEngine::Building* FindBuilding() const;
    bool IsIslandRemembered() const { return static_cast<bool>(_island); }
    /// How many stand on all islands; nothing while the statistics are not there.
    std::optional<int> NumberStanding() const;

private:
    void SetUp();
    void RememberCurrentIsland();
    void ForgetIsland();
    void OnIslandLoaded(Engine::Object& island);
    void OnGridDeserialized(TALMOEngine::IsometricIsland& island);
    void Inspect();
    void Follow(TALMOEngine::Building& building);
    void OnBuildingAdded(TALMOEngine::IsometricIsland& island, TALMOEngine::Building& building);
    void OnBuildingRemoved(TALMOEngine::IsometricIsland& island, TALMOEngine::Building& building);
    void OnConstructionCompleted(TALMOEngine::IsometricIsland& island, TALMOEngine::Building& building, double time);
    void OnTransitionCompleted(FestivalPhase& phase, FestivalPhaseTransition& transition);

    Handle<TALMOEngine::IsometricIsland> _island;
    Subscription _islandLoaded;
    Subscription _gridDeserialized;
    Subscription _buildingAdded;
    Subscription _buildingRemoved;
    Subscription _constructionCompleted;
    Subscription _transitionCompleted;
};

/// Met while a building of the name stands anywhere.
class FestivalBuildBuildingRequirement final : public FestivalBuildingRequirement {
public:
    using FestivalBuildingRequirement::FestivalBuildingRequirement;
    bool IsCompleted() const override;
};

/// Met while one stands constructed on the current island.
class FestivalConstructedBuildingRequirement final : public FestivalBuildingRequirement {
public:
    using FestivalBuildingRequirement::FestivalBuildingRequirement;
    bool IsCompleted() const override;
};

/// Met while none stands, or the one on the current island is finished.
class FestivalNotBuildBuildingRequirement final : public FestivalBuildingRequirement {
public:
    using FestivalBuildingRequirement::FestivalBuildingRequirement;
    bool IsCompleted() const override;
};

} // namespace KVBFestivalSystem
