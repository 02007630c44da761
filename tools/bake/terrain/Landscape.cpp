#include "bake/terrain/Landscape.h"

#include "bake/paint/Paint.h"

#include <fmt/format.h>

namespace Bake::Terrain {

using namespace Paint;
using Content::Cell;
using KVBEnums::SurfaceType;

namespace {

/// Cells by which the plateau reaches beyond the rounded land, so that it holds the corners of the outermost cells; the
/// land is rounded little enough for the sea's cells beside it to keep water at their middles all the same.
constexpr float NearOverhang = 0.32f;
constexpr float LandRounding = 0.35f;
/// Low, since a bank that faces the viewer hides the foot of the sea's cells in front of it.
constexpr float BankHeight = 3;
/// How far the turf hangs over a bank.
constexpr float TurfLip = 1.5f;
constexpr float CliffHeight = 74;
/// The depth at which the shallows have become open sea.
constexpr float OpenSea = 6.5f;
/// Cells from the waterline within which there is surf.
constexpr float SurfReach = 1.5f;
/// The same for surf that is crisp enough to need fine pixels.
constexpr float SharpReach = 0.85f;
/// Cells from a border within which two grounds mingle.
constexpr float MingleReach = 1.3f;
/// How much weaker the beach's claim is than that of the ground beside it: rounding a border cuts the corners of the
/// cells on one side or the other, and those of the beach matter least, as the buildings that stand on grass and the
/// like far outnumber those that stand on sand.
constexpr float BeachYield = 0.5f;
/// The sand beyond the bank, in cells: a strip, a little wider where there is no water to build on near.
constexpr float Sand = 0.03f;
constexpr float SandSpread = 0.02f;
/// What a picture seen from afar, with three times the relief, adds to the shore so that it shows at that size.
constexpr float FarOverhang = 0.34f;
constexpr float FarSand = 0.8f;
constexpr float FarSpread = 1.7f;

/// Whether the cell is the one under the middle of a quay's front. A site whose anchor is on land is no quay.
bool IsQuay(const Content::IslandDefinition& island, Cell cell) {
    const Cell anchor{cell.u + 1, cell.v};
    return !IsLandOrBeach(island.map.GroundAt(anchor)) &&
           std::ranges::find(island.sites, anchor, &Content::SiteDefinition::cell) != island.sites.end();
}

} // namespace

Landscape::Landscape(const Content::IslandDefinition& island, Look look, float relief)
    : _look(std::move(look)), _relief(relief), _seed(static_cast<int>(island.island) * 50),
      _land(
          island.map.Size(), [&](Cell cell) { return IsLandOrBeach(island.map.GroundAt(cell)); }, LandRounding),
      _lagoons(
          island.map.Size(), [&](Cell cell) { return island.map.GroundAt(cell) == SurfaceType::Water; }, 1),
      _beaches(
          island.map.Size(), [&](Cell cell) { return island.map.GroundAt(cell) == SurfaceType::Beach; }, 0.7f),
      _quays(
          island.map.Size(), [&](Cell cell) { return IsQuay(island, cell); }, 0.4f) {
    const Cell size = island.map.Size();
    for (int i = 0; i < size.u * size.v; ++i) {
        const SurfaceType surface = island.map.GroundAt({i % size.u, i / size.u});
        if (!IsLandOrBeach(surface) || _grounds.contains(surface))
            continue;
        if (!_look.grounds.contains(surface))
            throw std::runtime_error(fmt::format("the island's look has no tones for {}", NameOf(surface)));
        _grounds.try_emplace(surface, surface, _look.grounds.at(surface));
        _regions.push_back({surface, Field(
                                         size, [&](Cell cell) { return island.map.GroundAt(cell) == surface; }, 0.7f)});
    }
    _grounds.try_emplace(SurfaceType::Beach, SurfaceType::Beach, _look.grounds.at(SurfaceType::Beach));
}

Landscape::Contents Landscape::Survey(Rect area) const {
    constexpr float Step = 16;
    bool isOpenSea = true;
    bool isSoft = true;
    const Region* plain = &*std::ranges::max_element(
        _regions, {}, [&](const Region& region) { return region.field.At(GridPointAt(area.Center())); });
    for (float y = area.y; y <= area.YMax(); y += Step) {
        for (float x = area.x; x <= area.XMax(); x += Step) {
            const Shore shore = ShoreAt({x, y});
            const Vector2 below(x, y - shore.height);
            const float offshore = Offshore(below);
            isSoft = isSoft && offshore > SharpReach && shore.inland < -1;
            isOpenSea = isOpenSea && Depth(below, offshore) >= OpenSea;
            if (plain && plain->field.At(GridPointAt({x, y})) < MingleReach)
                plain = nullptr;
        }
    }
    if (plain)
        return {.plain = plain->surface};
    return isOpenSea ? Contents{.plain = SurfaceType::Water} : Contents{.isSoft = isSoft};
}

Image Landscape::Picture(Rect area, float pixelSize, bool isCutOut) const {
    Image image(Math::RoundToInt(area.width / pixelSize), Math::RoundToInt(area.height / pixelSize));
    // Going down each column from well above the picture finds the brink from which a cliff hangs.
    const int lead = Math::CeilToInt(CliffHeight * 1.3f * _relief / pixelSize);
    for (int column = 0; column < image.Width(); ++column) {
        std::optional<Vector2> brink;
        Shore atBrink{}, above{-1};
        for (int row = -lead; row < image.Height(); ++row) {
            const Vector2 p = area.Min() + Vector2(column + 0.5f, row + 0.5f) * pixelSize;
            const Shore shore = ShoreAt(p);
            if (above.inland > 0 && shore.inland <= 0) {
                brink = p + Vector2(0, pixelSize * shore.inland / (above.inland - shore.inland));
                atBrink = shore;
            }
            above = shore;
            if (row < 0)
                continue;

            const float cover = Math::Clamp01(0.5f + shore.inland * 32 / pixelSize);
            Color color;
            if (cover < 1) {
                color = LowerPlane(p - Vector2(0, shore.height), isCutOut);
                if (const float drop = brink ? p.y - brink->y : 1e9f; drop < atBrink.height + pixelSize)
                    color = Mix(color, Face(*brink, drop, atBrink),
                                Math::Clamp01((atBrink.height - drop) / pixelSize + 0.5f) * Ramp(0, 3, atBrink.height));
                else if (shore.inland > -0.1f)
                    color = Lit(color, -0.25f * shore.cliff * Ramp(-0.1f, 0, shore.inland));
            }
            image.At(column, row) = ToPixel(cover > 0 ? Mix(color, Plateau(p, shore), cover) : color);
        }
    }
    return image;
}

Color Landscape::Plain(SurfaceType surface, Vector2 position) const {
    return surface == SurfaceType::Water ? Water(position, OpenSea, OpenSea) : _grounds.at(surface).At(position);
}

Vector2 Landscape::GridPointAt(Vector2 position) {
    const Vector2 cells(position.x / Content::CellSize.x, position.y / Content::CellSize.y);
    return {cells.y + cells.x, cells.y - cells.x};
}

float Landscape::Overhang() const {
    return NearOverhang + FarOverhang * Widening();
}

Landscape::Shore Landscape::ShoreAt(Vector2 position) const {
    const Vector2 p = GridPointAt(position);
    const float land = _land.At(p);
    if (land > 2 || land < -12 * _relief)
        return {land + Overhang(), 0, 0};
    // Cliffs favour the coasts that face the viewer; on the far side they would only hide their own surf.
    const float facing = (_land.At(p - Vector2(2, 2)) - _land.At(p + Vector2(2, 2))) / 5.6f;
    const float wish = Noise(p / 13, _seed + 1) * 0.45f + facing * 0.35f + _look.cliffs * 2 - 1.1f;
    const float beach = _beaches.At(p);
    const float room = std::min({Ramp(-2.5f, -7, beach), Ramp(-3, -8, _quays.At(p)), Ramp(-1.5f, -5, _lagoons.At(p))});
    const float cliff = _look.cliffs > 0 ? Ramp(-0.12f, 0.12f, wish) * room : 0;
    const float tallest =
        CliffHeight * (1 + Noise(p / 6, _seed + 4) * 0.2f) * Math::Lerp(0.08f, 1.0f, Ramp(-0.75f, 0.2f, facing));
    const float crags = std::abs(Noise(p * 1.1f, _seed + 2)) * 0.1f + std::abs(Noise(p * 2.9f, _seed + 3)) * 0.03f;
    // Only ever outwards, since the overhang is as small as will hold the cells.
    const float fringe = std::abs(Noise(p * 0.9f, _seed + 2)) * 0.05f + std::abs(Noise(p * 4, _seed + 3)) * 0.015f;
    const float height = Math::Lerp(BankHeight * Ramp(-1.2f, -2.5f, beach), tallest, cliff);
    return {land + Overhang() + Math::Lerp(fringe, crags, cliff), cliff, height * _relief};
}

float Landscape::Offshore(Vector2 position) const {
    const Vector2 p = GridPointAt(position);
    const Shore shore = ShoreAt(position);
    const float room = Ramp(-0.5f, -4, _lagoons.At(p));
    const float spread = room * (0.6f + Noise(p / 6, _seed + 6) * 0.75f) * (SandSpread + FarSpread * Widening());
    const float sand =
        (Sand + FarSand * Widening() + Noise(p / 2.2f, _seed + 5) * (0.015f + 0.35f * Widening()) + spread) *
        Ramp(-1.8f, -5.5f, _quays.At(p));
    return Math::Lerp(-shore.inland - sand, -shore.inland + 0.03f, Ramp(0.1f, 0.85f, shore.cliff));
}

float Landscape::Depth(Vector2 position, float offshore) const {
    const Vector2 p = GridPointAt(position);
    const float depth = std::min(offshore, 1.7f + std::max(0.0f, 0.5f - _lagoons.At(p)) * 1.25f);
    return depth * (1 + Noise(p / 6, _seed + 7) * 0.2f + Noise(p / 1.7f, _seed + 8) * 0.07f);
}

Color Landscape::Plateau(Vector2 position, const Shore& shore) const {
    const Vector2 p = GridPointAt(position);
    struct Claim {
        float strength = -1e9f;
        SurfaceType surface = SurfaceType::Beach;
    } first, second;
    for (const auto& [surface, field] : _regions) {
        const int seed = _seed + 10 + static_cast<int>(surface);
        Claim claim{field.At(p) + Noise(p * 1.1f, seed) * 0.22f + Noise(p * 3.7f, seed) * 0.12f +
                        Noise(p * 9, seed) * 0.06f - (surface == SurfaceType::Beach ? BeachYield : 0),
                    surface};
        if (claim.strength > first.strength)
            std::swap(claim, first);
        if (claim.strength > second.strength)
            second = claim;
    }

    Color color = Plain(first.surface, position);
    if (const float lead = first.strength - second.strength; lead < MingleReach) {
        // The turf stands a little proud of its neighbour, so its edge is dark, and it thins out beyond that.
        const bool isTurf = first.surface == SurfaceType::Grass;
        const Color other = Plain(second.surface, position);
        color = Mix(color, other, 0.4f * Ramp(0.12f, 0, lead) + 0.16f * Ramp(MingleReach, 0, lead));
        color = Lit(color, (isTurf ? -0.09f : -0.04f) * Ramp(0.3f, 0.05f, lead));
    }
    return Lit(color, 0.1f * Ramp(0.3f, 0, shore.inland) * Ramp(0, BankHeight, shore.height));
}

Color Landscape::Face(Vector2 brink, float drop, const Shore& shore) const {
    // The sun stands to the left, so a face is as bright as it is turned that way.
    const Vector2 slope(ShoreAt(brink + Vector2(3, 0)).inland - ShoreAt(brink - Vector2(3, 0)).inland,
                        (ShoreAt(brink - Vector2(0, 3)).inland - ShoreAt(brink + Vector2(0, 3)).inland) / 2);
    const float facing = slope.Normalized().x;
    const Vector2 p = Vector2(brink.x, drop) / _relief;
    const float fall = drop / std::max(shore.height, 1.0f);

    const float strata = p.y / 17 + Noise({p.x / 90, p.y / 60}, _seed + 20) * 0.8f;
    const float ledge = strata - Floor(strata);
    float light = -0.16f + facing * 0.2f - fall * 0.12f + (Chance(Floor(strata), 0, _seed) - 0.5f) * 0.12f;
    light +=
        0.07f * Ramp(0.25f, 0, ledge) - 0.09f * Ramp(0.78f, 1, ledge) + Noise({p.x / 7, p.y / 30}, _seed + 21) * 0.045f;
    Color color = Lit(_look.cliff, light);
    color = Mix(color, Lit(color, -0.3f), Ramp(0.78f, 0.92f, fall) * shore.cliff);

    // The turf hangs a little over the brink, no further than the cells that carry it, and shades the rock below.
    const float lip = TurfLip + shore.cliff * (1 + Noise({p.x / 9, 0}, _seed + 22) * 1.5f);
    color = Lit(color, -0.22f * Ramp(lip + 7, lip, p.y));
    const Color turf = Lit(Plateau(brink - Vector2(0, 6), {1}), -0.2f + facing * 0.08f);
    return Mix(color, turf, Ramp(lip + 1, lip - 1, p.y));
}

Color Landscape::LowerPlane(Vector2 position, bool isCutOut) const {
    const float offshore = Offshore(position);
    const float wetness = Ramp(-0.42f, -0.25f, offshore + Noise(GridPointAt(position) * 0.8f, _seed + 30) * 0.12f);
    const Color sand = Plain(SurfaceType::Beach, position) * Mix(Color::White, {0.91f, 0.89f, 0.84f}, wetness);
    if (offshore < -0.03f)
        return sand;
    const float depth = Depth(position, offshore);
    const Color water = Water(position, offshore, depth).WithAlpha(isCutOut ? Ramp(OpenSea, 2.5f, depth) : 1);
    return Mix(sand, water, Ramp(-0.03f, 0.02f, offshore));
}

Color Landscape::Water(Vector2 position, float offshore, float depth) const {
    Color color = Mix(_look.lagoon, _look.sea, Ramp(1.4f, OpenSea, depth));
    const float shallow = Ramp(OpenSea - 1, 2, depth);
    if (shallow > 0) {
        const Vector2 p = GridPointAt(position);
        const float reef = Noise(p / 2.6f, _seed + 31) + Noise(p * 1.2f, _seed + 32) * 0.35f;
        color = Mix(color, _look.sea, 0.2f * Ramp(0.45f, 0.7f, reef) * shallow);
        color = Mix(color, _look.shallows, Ramp(1.9f, -0.2f, depth));
        const Vector2 wobbled = p * 1.5f + Vector2(Noise(p * 2, _seed + 33), Noise(p * 2, _seed + 34)) * 0.45f;
        color =
            Mix(color, _look.shallows, 0.2f * shallow * shallow * Ramp(0.16f, 0, std::abs(Noise(wobbled, _seed + 35))));
    }
    color = Mix(color, Mix(_look.lagoon, Color::White, 0.25f), Ripples(position) * (1 - shallow));

    if (offshore < SurfReach) {
        const Vector2 p = GridPointAt(position);
        const float swell = offshore + Noise(p * 1.3f, _seed + 36) * 0.11f + Noise(p * 4.5f, _seed + 37) * 0.035f;
        const float wash = Ramp(0.2f, 0.14f, swell) * 0.88f + Ramp(0.5f, 0.1f, swell) * 0.18f;
        const float breaker = Band(swell - 0.62f, 0.065f * Noise(p * 0.8f, _seed + 38) + 0.03f, 0.06f) * 0.7f;
        const float distant = Band(swell - 1.15f, 0.06f * Noise(p * 0.7f, _seed + 39), 0.07f) * 0.4f;
        color = Mix(color, Color::White, wash + breaker + distant);
    }
    return color;
}

/// Short, level glints on a faint swell.
float Landscape::Ripples(Vector2 position) const {
    const auto noise = [&](Vector2 at, int across, int down, int seed) {
        return Noise({at.x / SeaPeriod.x * across, at.y / SeaPeriod.y * down}, seed, across, down);
    };
    const Vector2 bent = position + Vector2(0, noise(position, 16, 8, 1) * 4);
    return 0.035f + noise(bent, 5, 9, 2) * 0.02f + noise(bent, 11, 26, 3) * 0.015f +
           0.13f * Ramp(0.55f, 0.9f, noise(bent, 13, 44, 4));
}

} // namespace Bake::Terrain
