#pragma once

#include "bake/core/Job.h"
#include "bake/terrain/Landscape.h"
#include "game/content/TerrainLayout.h"

namespace Bake::Terrain {

/// Cuts a landscape into opaque pieces. A whole island would be a hundred megabytes, so plain ground and open sea are
/// tiles that the scene repeats, and only the chunks that differ from their tile, those along coasts and borders, are
/// pictures of their own.
class Mosaic {
public:
    /// Adds the sprites and the layout file.
    static void Cut(const Content::IslandDefinition& island, const Landscape& landscape, Output& output);

private:
    enum class Need { Nothing, Soft, Sharp };

    Mosaic(const Content::IslandDefinition& island, const Landscape& landscape, Output& output);

    Rect ChunkArea(int column, int row) const;
    Vector2 TileCorner(int column, int row) const;
    /// Gives each tile the surface that most of its plain chunks show, and marks the chunks which that leaves wrong.
    void ChooseTiles();
    void AddTiles();
    void AddChunks();
    void AddSeaDressing();
    bool IsOpenSea(Rect area) const;
    std::string AddSprite(std::string_view name, Image image);

    const Landscape& _landscape;
    Output& _output;
    std::string _name;
    /// The first tile, counted from the world's origin, and how many there are.
    Area _tiles;
    std::vector<std::optional<KVBEnums::SurfaceType>> _tileSurfaces;
    int _chunkColumns;
    std::vector<Need> _needs;
    std::vector<Content::TerrainPiece> _pieces;
};

} // namespace Bake::Terrain
