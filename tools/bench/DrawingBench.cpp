/*
 * Builds a fixed scene once and then times how long it takes to draw under different camera moves.
 * Terrain goes down first, then a grid of roads, cars and buildings, and the cars' addresses come
 * back so that the timed frames can move them. The runs share one camera and one set of cars, so
 * each run sets the camera afresh while the cars carry on from where the last run left them.
 */
#include "bench/Bench.h"

#include "base/text/Text.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/TerrainLayout.h"

// Drawing alone, with the real art and none of the game's rules: a town on the largest island, with traffic.

namespace {

using namespace Engine;

constexpr Vector2 TownCentre{0, -3000};

// Cells are diamonds 100 wide and 50 high: (0, 0) lies at TownCentre, (1, 0) at (50, -3025) and
// (0, 1) at (-50, -3025).
Vector2 CellCorner(int u, int v) {
    return TownCentre + Platform::PixelSize{(u - v) * 50, -(u + v) * 25}.ToVector();
}

Object& Show(std::string_view sprite, Vector2 position, int layer, int order) {
    Object& object = Object::Create("Sprite");
    object.SetPosition(position);
    object.Add<SpriteRenderer>(Resources::GetSprite(sprite), order).SetSortingLayer(layer);
    return object;
}

void LayTerrain() {
    const auto read = [](const std::string& file) { return Resources::LoadText(file).value(); };
    for (const Content::TerrainPiece& piece : Content::LoadTerrain(read, Island::GoneGreenlands)) {
        const bool isMasked = piece.tiler == Content::Tiler::Masked;
        // Plain tiles are spaced by their scaled sprite size so that they abut, while masked
        // pieces bring their own step. Rows run towards lower y, and a '.' in the mask leaves a
        // hole.
        const Vector2 step = isMasked ? piece.step : Resources::GetSprite(piece.sprite).Size() * piece.scale;
        const auto lay = [&](int column, int row) {
            const Vector2 position = piece.position + step * Platform::PixelSize{column, -row}.ToVector();
            Show(piece.sprite, position, -2, piece.order).SetLocalScale({piece.scale, piece.scale});
        };
        const auto mask = Text::Split(piece.mask, '\n');
        for (int row = 0; row < (isMasked ? std::ssize(mask) : piece.tilesY); ++row)
            for (int column = 0; column < (isMasked ? std::ssize(mask[row]) : piece.tilesX); ++column)
                if (!isMasked || mask[row][column] != '.')
                    lay(column, row);
    }
}

/// Blocks of four buildings between roads; gives the cars.
std::vector<Object*> BuildTown() {
    constexpr std::array Buildings{"ApartmentHouse", "Bakery",   "Bank",    "BoulevardFlats", "Bungalow", "Cafe",
                                   "CanalHouses",    "Cinema",   "Villa",   "FamilyHome",     "HighRise", "ModernVilla",
                                   "OfficeTower",    "Pizzeria", "ToyShop", "RoundTower",     "Windmill"};
    std::vector<Object*> cars;
    // Subtracting 32 from 0 to 64 centres the town. Every fifth row and column is road, which
    // leaves blocks of 4 by 4 cells, and buildings take the cells whose remainders are 2 or 4, so
    // four to a block.
    for (int u = 0; u < 65; ++u) {
        for (int v = 0; v < 65; ++v) {
            const Vector2 corner = CellCorner(u - 32, v - 32);
            if (u % 5 == 0 || v % 5 == 0) {
                // The road piece follows from which index is a multiple of five: (3, 5) gets
                // Road_10, (5, 3) gets Road_5 and the crossing (5, 10) gets Road_15. The order u +
                // v rises as y falls.
                Show(u % 5 ? "roads/Road_10" : v % 5 ? "roads/Road_5" : "roads/Road_15", corner, -1, u + v);
                if (Random::Range(0, 8) == 0)
                    cars.push_back(&Show("world/BlueCar/east", corner, 0, u + v));
            } else if (u % 5 % 2 == 0 && v % 5 % 2 == 0) {
                const std::string name = Buildings[Random::Source().NextBits() % Buildings.size()];
                Show("buildings/" + name, corner, 0, u + v).SetLocalScale({Random::Range(0, 2) ? 1.0f : -1.0f, 1});
            }
        }
    }
    return cars;
}

void Measure(Support::HeadlessEngine& engine) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    LayTerrain();
    const std::vector<Object*> cars = BuildTown();

    // Starting 100 pans short of the centre makes 200 frames cross it evenly to both sides. The
    // draw before the timings keeps the jump to the new view out of them.
    const auto frames = [&](float orthographicSize, Vector2 pan, float zoom) {
        camera.Owner().SetPosition(TownCentre - pan * 100);
        camera.SetOrthographicSize(orthographicSize);
        engine.Draw();
        return Bench::Timings(200, [&] {
            for (Object* car : cars)
                car->SetPosition(car->Position() + Vector3(1, -0.5f));
            camera.Owner().SetPosition(camera.Owner().Position() + pan);
            camera.SetOrthographicSize(camera.OrthographicSize() * zoom);
            engine.Draw();
        });
    };
    Bench::Report("drawing.traffic", frames(450, {}, 1).Median(), "ms");
    Bench::Report("drawing.pan", frames(450, {14, 5}, 1).Percentile(99), "ms");
    Bench::Report("drawing.traffic_wide", frames(1200, {}, 1).Median(), "ms");
    Bench::Report("drawing.pan_wide", frames(1200, {20, 8}, 1).Percentile(99), "ms");
    // 200 steps of 1.008 multiply the size by about 4.9, from 250 to roughly 1230.
    Bench::Report("drawing.zoom", frames(250, {}, 1.008f).Percentile(99), "ms");
}

const Bench::Group group("drawing", Measure);

} // namespace
