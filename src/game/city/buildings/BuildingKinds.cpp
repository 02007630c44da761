/*
 * Equips an object as a building: the class follows from the definition's kind, and an overlay
 * manager, a menu and an upgrade sign are added with it. AddBuildingOfKind sets the order, and
 * leaves the choice of class to AddClass.
 */
#include "game/city/buildings/BuildingKinds.h"

#include "game/city/buildings/BuildingMenu.h"
#include "game/city/buildings/KVBCommunityBuilding.h"
#include "game/city/buildings/KVBDecoration.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/buildings/UpgradeSign.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/city/islands/KVBPort.h"
#include "game/city/islands/KVBUnlockBuilding.h"
#include "game/festival/buildings/FestivalBuilding.h"
#include "game/interface/overlays/PlingManager.h"

namespace {

// A kind without a case of its own ends at the last line and becomes a decoration, just as
// Decoration does.
KVBBuilding& AddClass(Engine::Object& object, TALMOEngine::Building::Settings settings,
                      const Content::BuildingDefinition& definition) {
    using enum Content::BuildingKind;
    switch (definition.kind) {
    case Residential: return object.Add<KVBResidentialBuilding>(std::move(settings), definition);
    case Port: return object.Add<KVBPort>(std::move(settings), definition);
    case Commercial: return object.Add<KVBFestivalSystem::CommercialFestivalBuilding>(std::move(settings), definition);
    case Community: return object.Add<KVBCommunityBuilding>(std::move(settings), definition);
    case Unlock: return object.Add<KVBUnlockBuilding>(std::move(settings), definition);
    case Festival: {
        // The parts are added in a statement of their own, so that they exist before the building,
        // whose constructor receives them.
        KVBFestivalSystem::FestivalBuilding::Parts parts = KVBFestivalSystem::FestivalBuilding::AddParts(object);
        return object.Add<KVBFestivalSystem::FestivalBuilding>(std::move(settings), definition, std::move(parts));
    }
    case Decoration: break;
    }
    return object.Add<KVBDecoration>(std::move(settings), definition);
}

} // namespace

KVBBuilding& AddBuildingOfKind(Engine::Object& object, TALMOEngine::Building::Settings settings,
                               const Content::BuildingDefinition& definition) {
    // The object must have its Renderer before this call, as the overlay manager is built with it.
    object.Add<TALMOEngine::PlingManager>(object.Require<Engine::Renderer>());
    KVBBuilding& building = AddClass(object, std::move(settings), definition);
    // The menu and the sign both take the building by reference, so they can only be added after
    // it.
    object.Add<BuildingMenu>(building);
    object.Add<UpgradeSign>(building);
    return building;
}
