/*
 * Reads an island's terrain pieces from a TOML file and writes pieces back as text with the same
 * keys. The two functions must change together, since a key that only one of them knows is lost or
 * missing on the next load.
 */
#include "game/content/TerrainLayout.h"

#include <array>
#include <fmt/format.h>

namespace Content {

namespace {

// In the order of the values of `Tiler`, as `FormatTerrain` finds a name by its value.
constexpr std::array<std::string_view, 5> TilerNames{"None", "Sprite", "Masked", "Beach", "Water"};

} // namespace

std::vector<TerrainPiece> LoadTerrain(const ReadFile& read, Island island) {
    const TomlValue file = TomlValue::Load(read, fmt::format("terrain/{}.toml", NameOf(island)));
    std::vector<TerrainPiece> pieces;
    for (const TomlValue& piece : file.ItemsOf("piece")) {
        // A piece that names a tiler must also give a step; without one, any step is ignored.
        const TomlValue* tiler = piece.Find("tiler");
        pieces.push_back({.sprite = piece["sprite"].String(),
                          .position = piece["position"].Pair(),
                          .scale = piece["scale"].Float(),
                          .order = piece["order"].Int(),
                          .tiler = tiler ? tiler->OneOf<Tiler>(TilerNames) : Tiler::None,
                          .tilesX = piece.IntOr("tilesX", 1),
                          .tilesY = piece.IntOr("tilesY", 1),
                          .mask = piece.StringOr("mask", ""),
                          .step = tiler ? piece["step"].Pair() : Vector2()});
    }
    return pieces;
}

std::string FormatTerrain(const std::vector<TerrainPiece>& pieces) {
    std::string text;
    for (const TerrainPiece& piece : pieces) {
        text += fmt::format("[[piece]]\nsprite = \"{}\"\nposition = [{}, {}]\nscale = {}\norder = {}\n", piece.sprite,
                            piece.position.x, piece.position.y, piece.scale, piece.order);
        // Without a tiler these keys are left out, and loading fills in the defaults. TOML drops
        // the line break right after the opening quotes, so the mask itself starts on the next
        // line. It must not contain three single quotes in a row, which would end it early.
        if (piece.tiler != Tiler::None)
            text += fmt::format("tiler = \"{}\"\ntilesX = {}\ntilesY = {}\nstep = [{}, {}]\nmask = '''\n{}'''\n",
                                TilerNames[static_cast<std::size_t>(piece.tiler)], piece.tilesX, piece.tilesY,
                                piece.step.x, piece.step.y, piece.mask);
    }
    return text;
}

} // namespace Content
