/*
 * Sets a vehicle travelling from a building, along the route that the island's content gives for
 * the site of that name. City, site and vehicle definition are looked up in turn, each from the
 * one before.
 */
#include "game/city/islands/SiteRoute.h"

#include "game/city/buildings/KVBBuilding.h"
#include "game/city/islands/Calvoria.h"
#include "game/content/GameContent.h"
#include "game/world/splines/BezierSpline.h"
#include "game/world/templates/TrafficTemplates.h"
#include "game/world/traffic/PathFollowingVehicle.h"

using Splines::BezierSpline;

PathFollowingVehicle* SiteRoute::SpawnVehicle(const KVBBuilding& building) {
    const Calvoria* city = Calvoria::GetParent(building);
    const auto* site = city ? Content::IslandOf(city->Island()).FindSite(building.CachedName()) : nullptr;
    const auto* definition = site ? Content::Pieces().FindPathVehicle(site->vehicle) : nullptr;
    // A definition implies a city and a site, so neither is checked again below.
    if (!definition)
        return nullptr;

    auto& vehicle = TrafficTemplates::MakePathVehicle(*definition).Instantiate<PathFollowingVehicle>(&city->Owner());
    vehicle.Init(vehicle.Owner().Add<BezierSpline>(site->route, BezierSpline::Space::World), site->routePointCount);
    return &vehicle;
}
