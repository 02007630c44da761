// The clouds, the mist and the weather over an island.

#include "app/island/IslandScene.h"

#include "base/Hash.h"
#include "engine/resources/Resources.h"
#include "framework/tweening/RendererTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/world/SortingLayer.h"
#include "game/world/ambient/LinearParticles.h"
#include "game/world/ambient/Parallax.h"
#include "game/world/ambient/Randomizer.h"
#include "game/world/ambient/Weather.h"
#include "game/world/terrain/KVBDisasterManager.h"

using namespace Engine;
using namespace TALMOEngine;

namespace App {
namespace {

/// Above 1, since the clouds are nearer than the ground.
constexpr float CloudParallax = 1.15f;

// The clouds' bounds are centred on the layer's own origin and enlarged by the parallax: an island
// 2000 wide gets a field 2300 wide. The seed is derived from the island's name, so it stays the
// same for one island from build to build.
void AddClouds(IsometricIsland& island, const Content::CloudsDefinition& clouds) {
    LinearParticles::Settings drift{
        .initialParticleCount = clouds.count,
        .templateChoice = LinearParticles::TemplateChoice::Cycle,
        .spawnMethod = LinearParticles::SpawnMethod::Reuse,
        .bounds = Rect::FromCenter({}, island.IslandBounds().Size() * CloudParallax),
        .scale = {clouds.minScale, clouds.maxScale},
        .direction = clouds.direction,
        .angleVariation = 8,
        .speed = {clouds.minSpeed, clouds.maxSpeed},
        .pixelsPerUnit = island.PixelsPerUnit(),
        .seed = Hash::Mix(Hash::OfText(island.Owner().Name()), Hash::OfText("Clouds")),
    };
    for (const std::string& sprite : clouds.sprites) {
        // The sprite's name and the tint are captured by value, because the template is used after
        // this loop, when references to its variables would no longer hold.
        drift.templates.emplace_back("Cloud", [sprite, tint = clouds.tint](Object& cloud) {
            auto& renderer = cloud.Add<SpriteRenderer>(Resources::GetSprite(sprite), WeatherLayer::SortingOrder - 1);
            renderer.SetSortingLayer(SortingLayer::Clouds);
            renderer.SetTint(tint);
        });
    }

    Object& layer = island.Owner().AddChild("Clouds");
    layer.Add<LinearParticles>(std::move(drift));
    // The layer lies over the middle of the island when the camera does.
    const Rect& bounds = island.IslandBounds();
    // The correction grows with the lower corner of the bounds. With a centre at 0 and a left edge
    // at -1000, x becomes 0 + 0.15 * -1000 = -150; bounds that begin at the origin need none.
    layer.Add<Parallax>(island, Vector2(CloudParallax, CloudParallax))
        .SetDefaultPosition(bounds.Center() + (CloudParallax - 1) * bounds.Min());
}

/// Each wisp strays a little from its corner of the grid, which would otherwise show through as a pattern.
void BuildMistTile(Object& tile, Vector2 cellSize) {
    constexpr float GatheringSeconds = 4;
    constexpr float Opacity = 0.45f;
    // A child of the tile, so that the wisp can be moved and scaled while the tile itself keeps
    // its place on the grid.
    Object& wisp = tile.AddChild("Wisp");
    // Starts with an empty sprite, since this builder does not know which picture the tile needs.
    // The pictures go to the KVBDisasterManager separately.
    auto& renderer = wisp.Add<SpriteRenderer>(Sprite());
    renderer.SetSortingLayer(SortingLayer::Mist);
    // Matches the start of the fade below, so that the wisp does not flash at full strength before
    // the first step of the tween.
    renderer.SetTint(Color::White.WithAlpha(0));
    // A cell of 90 by 60 lets the wisp stray up to 30 sideways and 20 up or down. The aspect is
    // not maintained, because width and height have ranges of their own.
    wisp.Add<Randomizer>(Randomizer::Settings{.minPosition = -cellSize / 3,
                                              .maxPosition = cellSize / 3,
                                              .minScale = {1.3f, 0.8f},
                                              .maxScale = {2.6f, 1.4f},
                                              .maintainAspect = false});
    wisp.Add<Tweening::Tweener>(Tweening::TweenerSettings{.playOnStart = true})
        .AddTrack<Tweening::SpriteRendererAlphaTweenerTrack>(renderer, 0.0f, Opacity,
                                                             Tweening::TrackTiming{.duration = GatheringSeconds});
    tile.Add<GridTile>(GridTile::Settings{.offset = {0, cellSize.y}, .spriteRenderer = renderer});
}

void AddMist(IsometricIsland& island, KVBEnums::SurfaceType surface) {
    // The loop starts at 1 and loads mist_1 to mist_15, so that the index equals the number in the
    // sprite's name. Entry 0 keeps its empty sprite.
    std::array<Sprite, 16> sprites;
    for (std::size_t cells = 1; cells < sprites.size(); ++cells)
        sprites[cells] = Resources::GetSprite(fmt::format("sky/mist_{}", cells));
    const Template tile("Mist", [size = island.Grid().ElementSize()](Object& object) { BuildMistTile(object, size); });
    island.Owner().AddChild("Mists").Add<KVBDisasterManager>(island.Grid(), surface, tile, sprites);
}

/// What falls on an island, and how gloomy it is there.
struct Climate {
    // A plain pointer is enough as long as it points to a string literal, as in ClimateOf; text
    // built at run time would not live long enough.
    const char* sprite;
    std::vector<Color> colors;
    float perSecond;
    Spread speed;
    Spread direction;
    float brightness;
};

// Whatever is neither rain nor snow becomes ash, None included, so the caller has to rule out None
// first, as AddSky does.
Climate ClimateOf(Content::Precipitation precipitation) {
    switch (precipitation) {
    // The direction is a single value, so the drops fall in parallel, while snow and ash get a
    // range. Rain is also the only climate here that changes the brightness.
    case Content::Precipitation::Rain: return {"weather/rain", {Color::White}, 70, {1100, 1400}, 262, -0.5f};
    case Content::Precipitation::Snow: return {"weather/snow", {Color::White}, 32, {130, 210}, {252, 278}, 0};
    default:
        return {"weather/ash",
                {Color::FromRgb(0x5A5250), Color::FromRgb(0x8A817C), Color::FromRgb(0xFF9A3C)},
                7,
                {110, 170},
                {250, 275},
                0};
    }
}

/// Sets the weather going, once its layers exist.
class SteadyWeather final : public Component {
public:
    SteadyWeather(WeatherParticles& particles, WeatherOverlay& overlay, float brightness)
        : _particles(particles), _overlay(overlay), _brightness(brightness) {}

private:
    // The precipitation is set to its full share before the warm-up, so that the simulated steps
    // already run at that strength.
    void OnStart() override {
        _overlay->SetBrightness(_brightness);
        _particles->SetPrecipitationPercentage(1);
        // It has been coming down since before the player came.
        auto& system = _particles->Owner().Require<ParticleSystem>();
        // Runs through the longest lifetime before the first view, so that the sky is filled from
        // top to bottom at once. A lifetime of 2 seconds takes about twenty steps.
        for (float time = 0; time < system.Settings().lifetime.max; time += WarmUpStep)
            system.Simulate(WarmUpStep);
    }

    // In seconds. A smaller step means more calls of Simulate when the scene starts.
    static constexpr float WarmUpStep = 0.1f;

    Handle<WeatherParticles> _particles;
    Handle<WeatherOverlay> _overlay;
    float _brightness;
};

// The layers are children of the camera's object, so they follow the view instead of staying over
// one spot of the island.
void AddWeather(Object& camera, const Climate& climate) {
    constexpr float ViewHeight = 2 * WeatherParticles::HalfViewHeight;
    constexpr float WidestView = ViewHeight * 2.6f;
    Object& sky = camera.AddChild("Precipitation");
    // Particles start in a thin strip centred on the sky object. For a view 1000 high it is 2600
    // wide, from -1300 to 1300. The lifetime lets even the slowest particle travel 1.1 view
    // heights: at a speed of 130 that is 1100 / 130, about 8.5 seconds. The lowest speed must
    // therefore be above zero.
    auto& system = sky.Add<ParticleSystem>(ParticleSettings{
        .sprite = Resources::GetSprite(climate.sprite),
        .colors = climate.colors,
        .loops = true,
        .area = {-WidestView / 2, 0, WidestView, WeatherParticles::ParticleSize},
        .lifetime = 1.1f * ViewHeight / climate.speed.min,
        .direction = climate.direction,
        .speed = climate.speed,
    });
    sky.Add<ParticleRenderer>(system);
    // Has to share its object with the particle system, because SteadyWeather looks for the system
    // on the owner of these particles. The rate is given here and not in the particle settings.
    auto& particles = sky.Add<WeatherParticles>(std::vector{Handle(system)}, climate.perSecond);
    sky.Add<SteadyWeather>(particles, camera.AddChild("Gloom").Add<WeatherOverlay>(), climate.brightness);
}

} // namespace

// Clouds are added for every definition, mist and weather only where it names some. The weather
// hangs on the island's camera, which must be among the parts by now.
void AddSky(IsometricIsland& island, const Content::IslandDefinition& definition) {
    AddClouds(island, definition.clouds);
    if (definition.mist != KVBEnums::SurfaceType::None)
        AddMist(island, definition.mist);
    if (definition.precipitation != Content::Precipitation::None)
        AddWeather(island.IslandCamera().Owner(), ClimateOf(definition.precipitation));
}

} // namespace App
