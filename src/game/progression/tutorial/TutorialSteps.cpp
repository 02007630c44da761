/*
 * Holds the tutorial's building steps in one table and tests whether the current island already
 * meets a step. A state is looked up in the table, and the step found there scans the island's
 * buildings with its own type test. No progress is kept here: the answer comes from the island at
 * each call.
 */
#include "game/progression/tutorial/TutorialSteps.h"

#include "game/city/buildings/KVBCommunityBuilding.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/world/IsometricIsland.h"

namespace {

using enum KVBEnums::KVBTutorialState;
using Tab = KVBEnums::ShopMenuTabs;

template <class Kind>
bool Is(const KVBBuilding& building) {
    return dynamic_cast<const Kind*>(&building) != nullptr;
}

constexpr std::string_view CommunityKey = "tutorial.community_building_attract_citizens_town";

// Chained by their second state: BuildHouse, Road, BuildCommercial, BuildCommunity, then Success,
// which has no entry and so gives null from Of.
constexpr std::array<TutorialStep, 4> Steps{{
    {BuildHouse, Road, Is<KVBResidentialBuilding>, "tutorial_build_house", Tab::Residential,
     "tutorial_build_house_grass"},
    {Road, BuildCommercial, Is<KVBResidentialBuilding>, "tutorial_build_road", std::nullopt, {}},
    {BuildCommercial, BuildCommunity, Is<KVBFestivalSystem::CommercialFestivalBuilding>, "tutorial_build_commercial",
     Tab::Commercial, "tutorial_build_commercial"},
    {BuildCommunity, Success, Is<KVBCommunityBuilding>, CommunityKey, Tab::Community, CommunityKey},
}};

bool IsPlaced(const KVBBuilding& building) {
    return !building.Activatable() || building.Activated();
}

// Stricter than IsPlaced: a building that is activatable fails here, activated or not.
bool IsConnected(const KVBBuilding& building) {
    return !building.Activatable() && !building.LacksRoad();
}

} // namespace

// The pointer leads into the constant table, so it stays valid and nobody has to free it.
const TutorialStep* TutorialStep::Of(KVBEnums::KVBTutorialState state) {
    const auto step = std::ranges::find(Steps, state, &TutorialStep::state);
    return step == Steps.end() ? nullptr : &*step;
}

bool TutorialStep::IsDone() const {
    const TALMOEngine::IsometricIsland* island = TALMOEngine::IsometricIsland::Current();
    // Without an island no step is done. The cast may give null, so it is tested before concerns
    // dereferences the building.
    return island && std::ranges::any_of(island->BuildingsOnIsland(), [this](const Handle<TALMOEngine::Building>& any) {
               const Handle<KVBBuilding> building = any.As<KVBBuilding>();
               return building && concerns(*building) &&
                      building->Tile().GetStatus() == TALMOEngine::GridTile::Status::Created &&
                      (shopTab ? IsPlaced(*building) : IsConnected(*building));
           });
}
