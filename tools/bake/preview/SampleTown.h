#pragma once

#include "game/content/BuildingCatalogue.h"
#include "game/content/IslandDefinition.h"
#include "game/content/WorldPieces.h"

namespace Bake::Preview {

/// A sprite that stands on an island.
struct Figure {
    std::string sprite;
    Vector2 position;
    /// Greater is drawn later.
    float order = 0;
    bool isMirrored = false;
};

/// What an island might hold after some play: streets, buildings and traffic on and around the starting land, its
/// fixed buildings and landmarks, and scenery everywhere else.
class SampleTown {
public:
    SampleTown(const Content::IslandDefinition& island, const Content::WorldPieces& pieces,
               const Content::BuildingCatalogue& buildings);

    /// In the order of drawing.
    const std::vector<Figure>& Figures() const { return _figures; }
    Vector2 Center() const { return Content::PositionOf(_center.u, _center.v); }

private:
    bool IsTown(Content::Cell cell) const;
    /// The kind bits that the street plan puts there.
    int RoadAt(Content::Cell cell) const;
    bool Fits(Content::Cell anchor, const Content::BuildingDefinition& building) const;
    void Place(const std::string& sprite, Content::Cell anchor, Content::Cell size, bool isMirrored = false);

    void AddSites(const Content::BuildingCatalogue& buildings);
    void AddRoad(Content::Cell cell);
    void AddBuilding(Content::Cell cell, const Content::BuildingCatalogue& buildings);
    void AddScenery(Content::Cell cell);

    const Content::IslandDefinition& _island;
    const Content::WorldPieces& _pieces;
    Content::Cell _center;
    std::vector<bool> _taken;
    std::vector<Figure> _figures;
};

} // namespace Bake::Preview
