/*
 * Cuts a landscape into sprites and the pieces that place them. Each tile first gets the plain
 * surface that most of its plain chunks share, drawn from a repeating pattern; chunks that differ
 * from it get pictures of their own, and sea dressing goes where there is room. The choice of
 * tiles fills the surfaces and needs that the later steps read, so it must come first. Areas are
 * reckoned with y down and flipped only when a piece is placed.
 */
#include "bake/terrain/Mosaic.h"

#include "bake/paint/Paint.h"

#include <fmt/format.h>

namespace Bake::Terrain {

using Content::TerrainPiece;
using Content::Tiler;
using KVBEnums::SurfaceType;

namespace {

constexpr Vector2 TileSize = Landscape::SeaPeriod;
// A tile holds 4 by 4 chunks. Their size must divide the tile's evenly, or the chunk grid would
// drift from the tiles.
constexpr Vector2 ChunkSize{128, 64};
constexpr int ChunksAcross = static_cast<int>(TileSize.x / ChunkSize.x);
constexpr int ChunksDown = static_cast<int>(TileSize.y / ChunkSize.y);
/// Neighbouring chunks of a row are joined, up to this many.
constexpr int LongestRun = 5;
// Twice `GroundPixel`, so a soft chunk takes 48 by 24 pixels where a sharp one takes 96 by 48.
// Both come out whole, which keeps pictures as large as their areas.
constexpr float SoftPixel = 8.0f / 3;

enum Order { Tiles, SoftChunks, SharpChunks, Dressing };

Vector2 ToWorld(Vector2 position) {
    return {position.x, -position.y};
}

/// Every tile that the bounds touch.
Area TilesOver(Rect bounds) {
    // Flipping y turns the upper bound into the top row. Bounds from x -600 to 600 give left -2
    // and right 2, so four columns.
    const int left = Math::FloorToInt(bounds.x / TileSize.x), top = Math::FloorToInt(-bounds.YMax() / TileSize.y);
    return {left, top, Math::CeilToInt(bounds.XMax() / TileSize.x) - left,
            Math::CeilToInt(-bounds.y / TileSize.y) - top};
}

} // namespace

void Mosaic::Cut(const Content::IslandDefinition& island, const Landscape& landscape, Output& output) {
    Mosaic mosaic(island, landscape, output);
    mosaic.ChooseTiles();
    mosaic.AddTiles();
    mosaic.AddChunks();
    mosaic.AddSeaDressing();
    output.files.push_back({fmt::format("terrain/{}.toml", mosaic._name), FormatTerrain(mosaic._pieces)});
}

// The chunk counts are computed from `_tiles`, so the class must declare it before them.
Mosaic::Mosaic(const Content::IslandDefinition& island, const Landscape& landscape, Output& output)
    : _landscape(landscape), _output(output), _name(NameOf(island.island)), _tiles(TilesOver(island.bounds)),
      _chunkColumns(_tiles.width * ChunksAcross), _needs(_chunkColumns * _tiles.height * ChunksDown) {}

Vector2 Mosaic::TileCorner(int column, int row) const {
    return Vector2(_tiles.x + column, _tiles.y + row) * TileSize;
}

Rect Mosaic::ChunkArea(int column, int row) const {
    const Vector2 corner = TileCorner(0, 0) + Vector2(column, row) * ChunkSize;
    return Rect::FromMinMax(corner, corner + ChunkSize);
}

void Mosaic::ChooseTiles() {
    for (int tile = 0; tile < _tiles.width * _tiles.height; ++tile) {
        std::map<int, Landscape::Contents> chunks;
        std::map<SurfaceType, int> votes;
        for (int i = 0; i < ChunksAcross * ChunksDown; ++i) {
            // Goes from a chunk within its tile to the grid of all chunks. With 3 tiles across,
            // chunk 6 of tile 4 is at column 6, row 5, and so has index 5 * 12 + 6 = 66.
            const int column = tile % _tiles.width * ChunksAcross + i % ChunksAcross;
            const int row = tile / _tiles.width * ChunksDown + i / ChunksAcross;
            const auto& contents = chunks[row * _chunkColumns + column] = _landscape.Survey(ChunkArea(column, row));
            if (contents.plain)
                ++votes[*contents.plain];
        }
        // On a tie the surface that comes first in the enum wins, as the map is sorted by it.
        // Without votes the tile has no surface, and its chunks all need pictures.
        const auto winner = std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; });
        const auto& surface = _tileSurfaces.emplace_back(votes.empty() ? std::nullopt : std::optional(winner->first));
        // The first test matters when the tile has no surface, since two empty optionals compare
        // equal. A plain chunk that lost the vote is never marked soft, so it is painted sharp.
        for (const auto& [index, contents] : chunks)
            if (!contents.plain || contents.plain != surface)
                _needs[index] = contents.isSoft ? Need::Soft : Need::Sharp;
    }
}

void Mosaic::AddTiles() {
    // The rows of nothing but sea along the top need no mask.
    const auto firstOther =
        std::ranges::find_if(_tileSurfaces, [](auto surface) { return surface != SurfaceType::Water; });
    // The division drops a row that is only partly sea: 3 tiles across with the first other tile
    // at index 7 gives 2 rows. A tile without a surface counts as other, and if all is sea, every
    // row counts.
    const int seaRows = static_cast<int>(firstOther - _tileSurfaces.begin()) / _tiles.width;

    std::string emptyMask;
    for (int row = 0; row < _tiles.height; ++row)
        emptyMask += std::string(_tiles.width, '.') + '\n';

    std::map<std::string, TerrainPiece> tilers;
    for (int tile = 0; tile < std::ssize(_tileSurfaces); ++tile) {
        if (!_tileSurfaces[tile])
            continue;
        const SurfaceType surface = *_tileSurfaces[tile];
        const bool isSea = surface == SurfaceType::Water;
        const int column = tile % _tiles.width, row = tile / _tiles.width;
        // A ground's pattern spans several tiles, each a sprite with its own mask.
        const Vector2 period = isSea ? Landscape::SeaPeriod : Ground::Period;
        // Where the tile falls within the pattern. A ground's period is 3 by 3 tiles, so it needs
        // up to nine sprites, and a corner at x 2048 wraps to 512, the second column. The sea's
        // period is one tile, so one sprite serves it.
        const Vector2 corner(Math::Repeat(TileCorner(column, row).x, period.x),
                             Math::Repeat(TileCorner(column, row).y, period.y));
        const std::string name = fmt::format("{}_{}_{}", NameOf(surface), corner.x / TileSize.x, corner.y / TileSize.y);
        if (!tilers.contains(name)) {
            const float pixel = isSea ? 1 : GroundPixel;
            Image image = Paint::Painted(Math::RoundToInt(TileSize.x / pixel), Math::RoundToInt(TileSize.y / pixel),
                                         [&](Vector2 p) { return _landscape.Plain(surface, corner + p * pixel); });
            tilers[name] = {.sprite = AddSprite(name, std::move(image)),
                            .position = ToWorld(TileCorner(0, 0)),
                            .scale = pixel,
                            .order = Tiles,
                            .tiler = Tiler::Masked,
                            .mask = emptyMask,
                            .step = TileSize};
        }
        // Each mask row ends in a line break, hence the stride of width + 1. The sea rows above
        // are laid once, by the first tile, as a single repeated sprite.
        if (row >= seaRows)
            tilers[name].mask[row * (_tiles.width + 1) + column] = '#';
        else if (tile == 0)
            _pieces.push_back({.sprite = tilers[name].sprite,
                               .position = tilers[name].position,
                               .order = Tiles,
                               .tiler = Tiler::Sprite,
                               .tilesX = _tiles.width,
                               .tilesY = seaRows});
    }
    for (auto& [name, tiler] : tilers)
        _pieces.push_back(std::move(tiler));
}

void Mosaic::AddChunks() {
    // The step uses the run found in the body, so joined chunks are not visited again. Seven sharp
    // chunks in a row become runs of 5 and 2. A run stops at the end of its row, as the next index
    // lies at the far left of the row below.
    for (int index = 0, run = 1; index < std::ssize(_needs); index += run) {
        const Need need = _needs[index];
        const int column = index % _chunkColumns, row = index / _chunkColumns;
        for (run = 1; run < LongestRun && column + run < _chunkColumns && _needs[index + run] == need;)
            ++run;
        if (need == Need::Nothing)
            continue;
        const Rect area = ChunkArea(column, row).Union(ChunkArea(column + run - 1, row));
        const float pixel = need == Need::Soft ? SoftPixel : GroundPixel;
        _pieces.push_back({.sprite = AddSprite(fmt::format("{}_{}", column, row), _landscape.Picture(area, pixel)),
                           .position = ToWorld(area.Min()),
                           .scale = pixel,
                           .order = need == Need::Soft ? SoftChunks : SharpChunks});
    }
}

/// Whitecaps and lines of buoys fill the corners of the bounds, which the grid's diamond leaves to the sea.
void Mosaic::AddSeaDressing() {
    struct Pattern {
        TerrainPiece piece;
        /// Where its tiler puts the copies, y down.
        std::vector<Vector2> copies;
    };
    // The copies must match where the tiler really repeats the piece, since only these places are
    // checked for room.
    const std::array patterns{
        Pattern{{.sprite = "sea/buoy", .order = Dressing, .tiler = Tiler::Beach, .tilesX = 2}, {{0, 0}, {580, 290}}},
        Pattern{{.sprite = "sea/whitecaps", .order = Dressing, .tiler = Tiler::Water, .tilesX = 2},
                {{0, 0}, {580, 279}}}};
    constexpr Vector2 Room{330, 170};
    constexpr int Attempts = 400;

    std::vector<Rect> taken;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // The first 10 attempts try buoys and the other 390 whitecaps, which must then keep clear
        // of the buoys.
        const Pattern& pattern = patterns[attempt < Attempts / 40 ? 0 : 1];
        // `TileCorner` takes whole numbers, so the first two draws pick a tile and the last two a
        // point within it.
        const Vector2 at =
            TileCorner(Paint::Chance(attempt, 0, 1) * _tiles.width, Paint::Chance(attempt, 0, 2) * _tiles.height) +
            Vector2(Paint::Chance(attempt, 0, 3), Paint::Chance(attempt, 0, 4)) * TileSize;
        const auto fits = [&](Vector2 copy) {
            const Rect room = Rect::FromCenter(at + copy, Room);
            return IsOpenSea(room) && std::ranges::none_of(taken, [&](Rect other) { return other.Overlaps(room); });
        };
        if (!std::ranges::all_of(pattern.copies, fits))
            continue;
        // What is claimed is larger than the room checked, which spaces the copies out: a later
        // one must lie about 561 units away across (396 + 165) or 289 down (204 + 85).
        for (const Vector2 copy : pattern.copies)
            taken.push_back(Rect::FromCenter(at + copy, Room * 2.4f));
        _pieces.emplace_back(pattern.piece).position = ToWorld(at);
    }
}

// `Survey` samples points up to 16 units apart and names water only if each is deep enough, so
// shallows and surf do not pass.
bool Mosaic::IsOpenSea(Rect area) const {
    return _landscape.Survey(area).plain == SurfaceType::Water;
}

/// Its pivot is its top left corner.
std::string Mosaic::AddSprite(std::string_view name, Image image) {
    // The image moves into the output; pieces refer to it by the full name returned.
    _output.sprites.push_back(
        {.name = fmt::format("terrain/{}/{}", _name, name), .image = std::move(image), .density = 1});
    return _output.sprites.back().name;
}

} // namespace Bake::Terrain
