#pragma once

class KVBBuilding;
class PathFollowingVehicle;

/// The way that leads off the map from a building that stands on its island from the start.
namespace SiteRoute {

/// A new boat or helicopter, on its way out. Null when the building's island gives it none.
PathFollowingVehicle* SpawnVehicle(const KVBBuilding& building);

} // namespace SiteRoute
