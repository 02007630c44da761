#pragma once

#include "bake/core/Image.h"
#include "bake/terrain/Field.h"
#include "bake/terrain/Ground.h"
#include "game/content/IslandDefinition.h"

#include <optional>

namespace Bake::Terrain {

/// An island and the sea around it as an endless picture. The ground is a plateau that covers every cell of land;
/// below its bank or cliff lies a lower plane of sand, surf and water. Positions are world units with y down.
class Landscape {
public:
    /// The open sea repeats after this.
    static constexpr Vector2 SeaPeriod{512, 256};

    /// What an area shows.
    struct Contents {
        /// The surface whose pattern it shows and nothing else; `Water` for the open sea.
        std::optional<KVBEnums::SurfaceType> plain;
        /// Only water, and so nothing with a sharp edge.
        bool isSoft = false;
    };

    /// `relief` exaggerates heights and shores, for a picture that is seen from afar.
    Landscape(const Content::IslandDefinition& island, Look look, float relief = 1);

    Contents Survey(Rect area) const;
    /// With pixels `pixelSize` units wide. With `isCutOut`, the water grows transparent where it grows deep.
    Image Picture(Rect area, float pixelSize, bool isCutOut = false) const;
    /// A surface's pattern alone; `Water` for the open sea.
    Color Plain(KVBEnums::SurfaceType surface, Vector2 position) const;

private:
    struct Region {
        KVBEnums::SurfaceType surface;
        Field field;
    };

    /// The lie of the coast near one point.
    struct Shore {
        /// Cells inside the plateau's edge.
        float inland;
        /// 0 on a sandy shore, 1 under a cliff.
        float cliff;
        /// Of the plateau above the lower plane.
        float height;
    };

    static Vector2 GridPointAt(Vector2 position);
    /// 0 for the island itself, growing with the relief of a picture that is seen from afar.
    float Widening() const { return (_relief - 1) / 2; }
    float Overhang() const;
    Shore ShoreAt(Vector2 position) const;
    /// Cells from the waterline out to sea, for a point of the lower plane.
    float Offshore(Vector2 position) const;
    float Depth(Vector2 position, float offshore) const;

    Color Plateau(Vector2 position, const Shore& shore) const;
    Color Face(Vector2 brink, float drop, const Shore& shore) const;
    Color LowerPlane(Vector2 position, bool isCutOut) const;
    Color Water(Vector2 position, float offshore, float depth) const;
    float Ripples(Vector2 position) const;

    Look _look;
    float _relief;
    int _seed;
    Field _land;
    Field _lagoons;
    Field _beaches;
    Field _quays;
    std::vector<Region> _regions;
    std::map<KVBEnums::SurfaceType, Ground> _grounds;
};

} // namespace Bake::Terrain
