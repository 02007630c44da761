/*
 * Draws a still picture of one island, or of the world map, from the content and atlas pages in
 * the output folder. DrawIsland loads the island, has SampleTown fill it, chooses the view and
 * then draws on a Stage: first the terrain by its order, then the town's figures. The order of the
 * drawing calls is the depth, so terrain must come before the town, and the sea before the
 * islands.
 */
#include "bake/preview/IslandPicture.h"

#include "bake/core/Files.h"
#include "bake/preview/SampleTown.h"
#include "bake/preview/Stage.h"
#include "base/text/Text.h"
#include "game/content/TerrainLayout.h"

#include <fmt/format.h>

namespace Bake::Preview {
namespace {

using Content::Tiler;

constexpr Vector2 PictureSize{1600, 900};

/// Where a piece's tiler puts it, from its own position.
std::vector<Vector2> CopiesOf(const Content::TerrainPiece& piece, Vector2 spriteSize) {
    std::vector<Vector2> copies;
    // Each character of the mask but a dot is a copy, and rows go down, towards negative y. With a
    // step of 10 by 10, the lines "#." and "##" give (0, 0), (0, -10) and (10, -10).
    if (piece.tiler == Tiler::Masked) {
        const auto lines = Text::Lines(piece.mask);
        for (std::size_t row = 0; row < lines.size(); ++row)
            for (std::size_t column = 0; column < lines[row].size(); ++column)
                if (lines[row][column] != '.')
                    copies.emplace_back(piece.step.x * column, -piece.step.y * row);
        return copies;
    }
    // Columns of beach and water sink as they go right, by 290 or 279 units for each 580. Other
    // pieces lie edge to edge.
    const Vector2 across = piece.tiler == Tiler::Beach   ? Vector2(580, -290)
                           : piece.tiler == Tiler::Water ? Vector2(580, -279)
                                                         : Vector2(spriteSize.x, 0);
    const Vector2 down(0, piece.tiler == Tiler::Water ? -580 : -spriteSize.y);
    // Water starts two columns at each row: 0 and 1 at row 0, 2 and 3 at row 1. So 4 by 2 tiles
    // give 6 copies, not 8.
    for (int row = 0; row < piece.tilesY; ++row)
        for (int column = 0; column < piece.tilesX; ++column)
            if (piece.tiler != Tiler::Water || row >= column / 2)
                copies.push_back(across * column + down * row);
    return copies;
}

std::string DrawWorldMap(const Bundle& bundle, const std::filesystem::path& output, const Content::ReadFile& read) {
    // 1600 pixels over 1280 units make a scale of 1.25, at which 720 units fill the picture's 900
    // rows.
    const Rect screen = Rect::FromCenter({}, {1280, 720});
    Stage stage(bundle, output, screen, PictureSize.x / screen.width);
    stage.Draw("map/sea", {});
    for (std::size_t index = 0; index < IslandNames.size(); ++index)
        stage.Draw(fmt::format("map/{}", IslandNames[index]),
                   Content::LoadIsland(read, static_cast<Island>(index)).mapPosition);
    return stage.ToPng();
}

} // namespace

std::string DrawIsland(const Bundle& bundle, const std::filesystem::path& output,
                       const IslandPictureSettings& settings) {
    const Content::ReadFile read = [&](const std::string& path) { return ReadFile(output / path); };
    if (settings.island == "all")
        return DrawWorldMap(bundle, output, read);
    // The position in IslandNames becomes the enum's value, so the two must keep the same order.
    const auto name = std::ranges::find(IslandNames, settings.island);
    if (name == IslandNames.end())
        throw std::runtime_error(fmt::format("the islands are {}", Text::Join(IslandNames, ", ")));
    const auto island = Content::LoadIsland(read, static_cast<Island>(name - IslandNames.begin()));
    const auto pieces = Content::LoadWorldPieces(read);
    const SampleTown town(island, pieces, Content::BuildingCatalogue::Load(read));

    const Vector2 center =
        settings.center ? Content::PositionOf(settings.center->x, settings.center->y) : town.Center();
    // A zoom of 2 shows 800 by 450 units, and the scale below comes out as 2 again. Without a zoom
    // the centre has no effect.
    const Rect view = settings.zoom ? Rect::FromCenter(center, PictureSize / *settings.zoom) : island.bounds;
    Stage stage(bundle, output, view, PictureSize.x / view.width);

    auto terrain = Content::LoadTerrain(read, island.island);
    // Stable, so that pieces of equal order stay as they were loaded.
    std::ranges::stable_sort(terrain, {}, &Content::TerrainPiece::order);
    for (const Content::TerrainPiece& piece : terrain)
        for (const Vector2 copy : CopiesOf(piece, stage.SizeOf(piece.sprite)))
            stage.Draw(piece.sprite, piece.position + copy, {piece.scale, piece.scale});
    for (const Figure& figure : town.Figures())
        stage.Draw(figure.sprite, figure.position, {figure.isMirrored ? -1.0f : 1.0f, 1});
    return stage.ToPng();
}

} // namespace Bake::Preview
