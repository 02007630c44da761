/*
 * Fills an island with a made-up town, as a list of figures sorted from back to front. The
 * constructor finds the town's centre, places the fixed sites and landmarks, and then gives each
 * cell that is still free a road, a building or scenery. Place marks the cells it covers in
 * _taken, which the loop and Fits consult, so the fixed things must come first. Choices depend
 * only on the cell and a seed, so the same content gives the same town.
 */
#include "bake/preview/SampleTown.h"

#include "bake/paint/Paint.h"

namespace Bake::Preview {

using Content::BlockSize;
using Content::Cell;
using Content::PositionOf;

namespace {

constexpr int TownRadius = 14;
// Far below the sums of cell coordinates that order the other figures, so roads lie beneath them.
constexpr float RoadOrder = -1000;

/// One of the items, always the same for the same cell.
const auto& Pick(const auto& items, Cell cell, int seed) {
    // A chance of 0.5 among 4 items picks index 2. The items must not be empty, and the chance
    // must stay below 1.
    return items[static_cast<std::size_t>(Paint::Chance(cell.u, cell.v, seed) * items.size())];
}

} // namespace

SampleTown::SampleTown(const Content::IslandDefinition& island, const Content::WorldPieces& pieces,
                       const Content::BuildingCatalogue& buildings)
    : _island(island), _pieces(pieces), _taken(island.map.Size().u * island.map.Size().v) {
    // Relies on the island having a block that is unlocked from the start.
    const Cell first = std::ranges::find_if(island.blocks, &Content::BlockDefinition::initiallyUnlocked)->index;
    // The corner of that block with the highest coordinates, where it meets its diagonal
    // neighbour.
    _center = {(first.u + 1) * BlockSize, (first.v + 1) * BlockSize};

    AddSites(buildings);
    for (const Content::LandmarkDefinition& landmark : island.landmarks)
        Place(landmark.sprite, landmark.cell, landmark.size);
    // From the front, since a building's anchor is its nearest cell.
    for (int i = static_cast<int>(_taken.size()) - 1; i >= 0; --i) {
        const Cell cell{i % island.map.Size().u, i / island.map.Size().u};
        if (_taken[i])
            continue;
        if (RoadAt(cell) != 0)
            AddRoad(cell);
        else if (IsTown(cell))
            AddBuilding(cell, buildings);
        else
            AddScenery(cell);
    }
    // Stable, because figures of equal order must stay as added, such as blades after their
    // vehicle.
    std::ranges::stable_sort(_figures, {}, &Figure::order);
}

bool SampleTown::IsTown(Cell cell) const {
    return Vector2(cell.u - _center.u, cell.v - _center.v).Length() < TownRadius;
}

int SampleTown::RoadAt(Cell cell) const {
    if (!IsTown(cell) || !IsLand(_island.map.SurfaceAt(cell)))
        return 0;
    // Streets repeat every 7 cells in u and every 5 in v, counted from the centre. Types are bits,
    // so a crossing joins both: at u = -7, v = 0 it is 4 | 1 = 5. The results run from 1 to 6, and
    // AddRoad needs a road definition for each.
    const int u = cell.u - _center.u, v = cell.v - _center.v;
    const int alongV = Paint::Wrap(u, 7) != 0 ? 0 : u == -7 ? 4 : 1;
    const int alongU = Paint::Wrap(v, 5) != 0 ? 0 : v == -5 ? 2 : 1;
    return alongU | alongV;
}

bool SampleTown::Fits(Cell anchor, const Content::BuildingDefinition& building) const {
    for (int i = 0; i < building.gridSizeU * building.gridSizeV; ++i) {
        // The anchor has the highest coordinates: 2 by 3 cells at (5, 5) cover u from 4 to 5 and v
        // from 3 to 5.
        const Cell cell{anchor.u - i % building.gridSizeU, anchor.v - i / building.gridSizeU};
        const auto surface = _island.map.SurfaceAt(cell);
        const bool suits = surface == building.requiredGridType ||
                           (building.requiredGridType == KVBEnums::SurfaceType::AnyTypeOfLand && IsLand(surface));
        // Roads are not marked in _taken, so they are asked for separately.
        if (!suits || _taken[cell.v * _island.map.Size().u + cell.u] || RoadAt(cell) != 0)
            return false;
    }
    return true;
}

void SampleTown::Place(const std::string& sprite, Cell anchor, Cell size, bool isMirrored) {
    // A wider figure sorts further back: at (5, 5), one cell gives 10 and a width of 2 gives 9.
    _figures.push_back(
        {sprite, PositionOf(anchor.u + 1, anchor.v + 1), anchor.u + anchor.v + 1.0f - size.u, isMirrored});
    // Cells beyond the map's edge are skipped, since _taken has no flags for them.
    for (int i = 0; i < size.u * size.v; ++i)
        if (const Cell cell{anchor.u - i % size.u, anchor.v - i / size.u}; _island.map.Contains(cell))
            _taken[cell.v * _island.map.Size().u + cell.u] = true;
}

void SampleTown::AddSites(const Content::BuildingCatalogue& buildings) {
    constexpr int South = 2;
    for (const Content::SiteDefinition& site : _island.sites) {
        if (const Content::BuildingDefinition* building = buildings.Find(site.building))
            Place(building->sprite, site.cell, {building->gridSizeU, building->gridSizeV});
        if (const Content::PathVehicleDefinition* vehicle = _pieces.FindPathVehicle(site.vehicle)) {
            // No less than the order of the site's own building, which is added first, so the
            // vehicle is drawn over it.
            const float order = site.cell.u + site.cell.v;
            _figures.push_back({vehicle->sprites.frames[South][0], site.route[0].XY(), order});
            if (!vehicle->blades.empty())
                _figures.push_back({vehicle->blades[0], site.route[0].XY(), order});
        }
    }
}

void SampleTown::AddRoad(Cell cell) {
    const Content::RoadDefinition& road = *_pieces.FindRoad(RoadAt(cell));
    // One bit for each direction in which the road goes on, so a road needs 16 sprites. A
    // neighbour counts if it shares a type bit that the interaction mask lets through: a crossing
    // of type 5 can join a road of type 1, but a road of type 4 cannot.
    int mask = 0;
    for (int arm = 0; arm < 4; ++arm) {
        const Vector2 step = Content::VehicleSprites::Directions[arm];
        if (RoadAt({cell.u + static_cast<int>(step.x), cell.v + static_cast<int>(step.y)}) & road.type &
            road.interactionMask)
            mask |= 1 << arm;
    }
    _figures.push_back({road.sprites[mask], PositionOf(cell.u + 1, cell.v + 1), RoadOrder});

    const Content::VehicleDefinition& vehicle = Pick(_pieces.vehicles, cell, 1);
    // Copied into an int at once, since Pick returns a reference into the temporary array.
    const int direction = Pick(std::array{0, 1, 2, 3}, cell, 2);
    // A vehicle shows only on its own type of road and facing an arm that goes on, so many road
    // cells stay empty.
    if (vehicle.roadType == road.type && mask >> direction & 1) {
        const Vector2 at = Vector2(cell.u + 0.5f, cell.v + 0.5f) + vehicle.offsets[direction];
        // Taking off 1 puts a vehicle in the middle of cell (3, 4) at 7, level with a one-cell
        // figure there.
        _figures.push_back({vehicle.sprites.frames[direction][0], PositionOf(at.x, at.y), at.x + at.y - 1});
    }
}

void SampleTown::AddBuilding(Cell cell, const Content::BuildingCatalogue& buildings) {
    // Small things fit everywhere, and would crowd out the rest.
    const float luck = Paint::Chance(cell.u, cell.v, 7);
    // Off land, only cells with luck up to 0.15 go on. That is below the limit of 0.2 for
    // decorations, so these are always allowed there.
    if (!IsLand(_island.map.SurfaceAt(cell)) && luck > 0.15f)
        return;
    std::vector<const Content::BuildingDefinition*> choices;
    for (const Content::BuildingDefinition& building : buildings.All())
        if (!building.activatable && (building.kind != Content::BuildingKind::Decoration || luck < 0.2f) &&
            Fits(cell, building))
            choices.push_back(&building);
    if (choices.empty())
        return;
    const Content::BuildingDefinition& building = *Pick(choices, cell, 3);
    Place(building.sprite, cell, {building.gridSizeU, building.gridSizeV});
}

void SampleTown::AddScenery(Cell cell) {
    const auto surface = _island.map.SurfaceAt(cell);
    std::vector<const Content::SceneryDefinition*> choices;
    for (const Content::SceneryDefinition& item : _pieces.scenery)
        if (item.surface == surface && (item.island == Island::None || item.island == _island.island))
            choices.push_back(&item);
    if (choices.empty())
        return;
    const Cell index{cell.u / BlockSize, cell.v / BlockSize};
    // Relies on each cell that has matching scenery lying in one of the island's blocks.
    const int items = std::ranges::find(_island.blocks, index, &Content::BlockDefinition::index)->sceneryItems;
    // Scales the chance to the cells of a block, so that a wholly free block gets about as many
    // items as it asks for. Density, choice and mirroring use seeds of their own, so that one does
    // not follow from another.
    if (Paint::Chance(cell.u, cell.v, 4) * BlockSize * BlockSize < items)
        Place(Pick(choices, cell, 5)->sprite, cell, {1, 1}, Paint::Chance(cell.u, cell.v, 6) < 0.5f);
}

} // namespace Bake::Preview
