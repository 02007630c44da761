#pragma once

#include "game/city/buildings/GameRoutine.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/festival/buildings/FestivalBuildingChild.h"
#include "game/festival/buildings/FestivalBuildingTokenGenerator.h"

namespace KVBFestivalSystem {

class Festival;
class FestivalDirector;
class FestivalPhase;
class FestivalSystemManager;

/// The festival grounds that a running festival asks the player to place: attractions that appear as the construction
/// goes on, one of them broken while a delivery asks for its repair, and an entrance that makes tokens. When its
/// festival stops, the finished grounds leave the island.
class FestivalBuilding final : public KVBBuilding {
public:
    static constexpr std::string_view EntranceProfitGeneratorKey = "EntranceProfitGenerator";

    /// What the template gives it: its attractions, its people, its decoration and its entrance.
    struct Parts {
        std::vector<Handle<FestivalBuildingChild>> children;
        std::vector<Handle<Engine::Object>> characterAnimations;
        std::vector<Handle<Engine::Object>> terrainObjects;
        Handle<TALMOEngine::GridTileIconManager> entranceGridTileIconManager;
        Handle<TALMOEngine::PlingManager> entrancePlingManager;
    };

    FestivalBuilding(Settings settings, const Content::BuildingDefinition& definition, Parts parts)
        : KVBBuilding(std::move(settings), definition), _parts(std::move(parts)) {}
    ~FestivalBuilding() override;

    /// Makes the parts on a new template's object: the attractions as sprites laid over the grounds, each shown after
    /// its share of the construction.
    static Parts AddParts(Engine::Object& object);

    Engine::Sprite PopupIconSprite() const override;

    /// While a festival is active whose running phase watches a building of this name.
    bool IsBuildingPartOfCurrentFestival(const FestivalSystemManager& manager) const;
    const FestivalBuildingTokenGenerator* TokenGenerator() const { return _entranceProfitGenerator.get(); }
    const std::vector<Handle<FestivalBuildingChild>>& Children() const { return _parts.children; }
    bool HasDeliveryIcon() const { return _hasDeliveryIcon; }

    void OnSerialize(const Save::DictionaryPtr& record) override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnGridTileStatusChanged(TALMOEngine::GridTile::Status oldStatus) override;
    void OnGridTileHiddenChanged() override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnDemolishCancelled() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool IsInNormalState() const;
    void ShowChildren();
    void HideChildren();
    void StartAnimatingChildren();
    void StopAnimatingChildren();
    void ShowAnimatedCharacters();
    void HideAnimatedCharacters();
    void ShowTerrain();
    void HideTerrain();
    void FollowTile();

    void StartConstructionAnimation();
    Routine ConstructionAnimation();
    void BreakDownAttraction(const FestivalPhase* phase);
    void UpdateFestivalDeliveryIcon();

    void ListenToDirector(FestivalDirector& director);
    /// Goes on once the festival state has been read, at once if it has.
    void AwaitFestivalManager();
    void OnFestivalManagerHasDeserialized();
    void OnFestivalStopped(Festival& festival);
    void OnFestivalPhaseChanged(Festival& festival, FestivalPhase* oldPhase, FestivalPhase* newPhase);

    void CreateEntranceProfitGenerator(const FestivalSystemManager& manager,
                                       std::shared_ptr<FestivalTokenGenerator> activity);
    void InitEntranceProfitGenerator();
    void DestroyEntranceProfitGenerator();
    FestivalBuildingTokenGenerator::Dependencies
    GeneratorDependencies(const FestivalSystemManager& manager, std::shared_ptr<FestivalTokenGenerator> activity) const;
    /// Resolves a generator that the save held, or makes one, in any state; production runs only in the normal one.
    void TakeUpGenerator(const FestivalSystemManager& manager);

    Parts _parts;
    GameRoutine _constructionAnimationRoutine;
    bool _hasDeliveryIcon = false;
    std::unique_ptr<FestivalBuildingTokenGenerator> _entranceProfitGenerator;
    Handle<FestivalDirector> _festivalDirector;
    Subscription _managerSubscription;
    std::vector<Subscription> _directorSubscriptions;
    std::vector<Subscription> _generatorSubscriptions;
};

} // namespace KVBFestivalSystem
