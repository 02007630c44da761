#pragma once

#include "game/content/Island.h"
#include "game/content/TomlValue.h"

namespace Content {

/// Which component repeats a terrain piece, if any.
enum class Tiler { None, Sprite, Masked, Beach, Water };

/// One object of an island's terrain: a sprite renderer and perhaps a tiler, whose `reverseY` is set, so that rows run
/// down the screen. All other tiler settings keep their defaults.
struct TerrainPiece {
    std::string sprite;
    Vector2 position;
    /// Of its object: soft pieces are stored smaller than they are shown.
    float scale = 1;
    /// Its drawing order among the terrain, which as a whole lies below everything else.
    int order = 0;
    Tiler tiler = Tiler::None;
    int tilesX = 1;
    int tilesY = 1;
    /// For the masked tiler: the mask, in which a dot is a hole, and the steps that override the sprite's size.
    std::string mask;
    Vector2 step;
};

/// The sea, ground and coast of an island, which cover its bounds, from the file `terrain/<Name>.toml` that the baker
/// writes. Their sprites share their atlas pages with no others.
std::vector<TerrainPiece> LoadTerrain(const ReadFile& read, Island island);

/// The text of such a file.
std::string FormatTerrain(const std::vector<TerrainPiece>& pieces);

} // namespace Content
