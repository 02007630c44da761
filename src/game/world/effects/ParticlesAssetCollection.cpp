/*
 * Builds the templates of the one-shot particle effects, keyed by particle type. An effect is a
 * list of layers, each a settings value from Fountain or Puff, which both start from Burst and
 * override what differs. Effect turns the list into a template that gives its object a particle
 * system and a renderer per layer, then one SpawnedParticles holding the systems. Since Burst
 * turns off playing on enable, these systems wait for SpawnedParticles::Play.
 */
#include "game/world/effects/ParticlesAssetCollection.h"

#include "engine/resources/Resources.h"
#include "game/world/SortingLayer.h"
#include "game/world/effects/SpawnedParticles.h"

using namespace Engine;

namespace {

/// Everything at once, fading over the last third of its life.
ParticleSettings Burst(std::string_view sprite, int count, Spread size, Spread lifetime) {
    return {.sprite = Resources::GetSprite(sprite),
            .duration = 0.1f,
            .playsOnEnable = false,
            .burst = count,
            .lifetime = lifetime,
            .size = size,
            .alphaOverLife = AnimationCurve::EaseInOut(0.65f, 1, 1, 0)};
}

// Throws pieces up in a fan of 45 degrees to either side of vertical and lets gravity bring them
// down. One that leaves straight up at 400 peaks after 400 / 720, about 0.56 s, so it is already
// falling when its life of 0.7 to 1 s ends.
ParticleSettings Fountain(std::string_view sprite, int count, Spread size) {
    ParticleSettings settings = Burst(sprite, count, size, {0.7f, 1});
    settings.direction = {45, 135};
    settings.speed = {220, 400};
    settings.rotation = {-40, 40};
    settings.spin = {-220, 220};
    settings.gravity = {0, -720};
    return settings;
}

/// Drifts outwards and swells.
ParticleSettings Puff(std::string_view sprite, int count, Spread size, Color color) {
    ParticleSettings settings = Burst(sprite, count, size, {0.45f, 0.8f});
    settings.colors = {color};
    settings.area = Rect::FromCenter({0, 10}, {60, 30});
    settings.direction = {0, 180};
    settings.speed = {30, 80};
    settings.sizeOverLife = AnimationCurve::Linear(0, 0.5f, 1, 1.2f);
    return settings;
}

Template Effect(std::string name, std::vector<ParticleSettings> layers) {
    // The function owns the layers and only reads them, so one template can fill any number of
    // objects.
    return Template(std::move(name), [layers = std::move(layers)](Object& object) {
        std::vector<Handle<ParticleSystem>> systems;
        for (const ParticleSettings& settings : layers) {
            systems.emplace_back(object.Add<ParticleSystem>(settings));
            // All layers share one object, so each renderer is told which system it draws.
            object.Add<ParticleRenderer>(systems.back()).SetSortingLayer(SortingLayer::Effects);
        }
        object.Add<SpawnedParticles>(std::move(systems));
    });
}

ParticleSettings Glints() {
    return Puff("fx/sparkle", 5, {18, 30}, Color::FromRgb(0xFFF3B0));
}

} // namespace

using enum KVBEnums::ParticleType;

ParticlesAssetCollection::ParticlesAssetCollection()
    : DictionaryAssetCollection({
          {GoldFountain, Effect("GoldFountain", {Fountain("fx/coin", 12, {18, 26}), Glints()})},
          {CashFountain, Effect("CashFountain", {Fountain("fx/note", 10, {24, 32}), Glints()})},
          {SceneryDestroy,
           Effect("SceneryDestroy", {Puff("fx/dust", 7, {44, 70}, Color::White), Fountain("fx/leaf", 6, {12, 18}),
                                     Fountain("fx/pebble", 4, {8, 13})})},
      }) {}
