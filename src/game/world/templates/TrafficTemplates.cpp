/*
 * Makes the templates for roads, for vehicles on the roads and pavements, and for vehicles that
 * follow a path. Settings that are the same for every copy are worked out once, outside the
 * template's function, and captured by value. The definitions are captured by reference and read
 * again for each object, so they must outlive the templates. Inside the function the sprites and
 * their animation are added first, since the vehicle component takes them as its look.
 */
#include "game/world/templates/TrafficTemplates.h"

#include "engine/resources/Resources.h"
#include "game/world/SortingLayer.h"
#include "game/world/ambient/LotFigures.h"
#include "game/world/icons/GridTileIconManager.h"
#include "game/world/roads/Bridge.h"
#include "game/world/roads/Road.h"
#include "game/world/roads/RoadType.h"
#include "game/world/templates/TileTemplates.h"
#include "game/world/traffic/PathFollowingVehicle.h"
#include "game/world/traffic/Vehicle.h"
#include "packages/query/Queries.h"

using namespace Engine;
using namespace TALMOEngine;

namespace TrafficTemplates {
namespace {

// At this rate, eight frames of blades would run through in a third of a second.
constexpr float RotorFramesPerSecond = 24;

/// A null sprite for an empty name.
Sprite SpriteNamed(const std::string& name) {
    return name.empty() ? Sprite() : Resources::GetSprite(name);
}

// A bridge is itself a road from the same list, found by name and made by a recursive call. Every
// bridge name must therefore exist in `pieces.roads`. The recursion ends at a road without
// bridges, so no chain of bridges may lead back to where it began.
Template MakeRoad(const Content::RoadDefinition& definition, const Content::WorldPieces& pieces) {
    std::vector<Road::BridgeTemplate> bridges;
    bridges.reserve(definition.bridges.size());
    for (const auto& [over, name] : definition.bridges)
        bridges.push_back(
            {over, MakeRoad(*std::ranges::find(pieces.roads, name, &Content::RoadDefinition::name), pieces)});

    // An island has hundreds of pieces, so their sprites are looked up once.
    Road::Settings shared{
        .type = definition.type, .interactionMask = definition.interactionMask, .bridgeTemplates = bridges};
    // `transform` does not grow its target, so the settings must have room for as many sprites as
    // the definition lists.
    std::ranges::transform(definition.sprites, shared.sprites.begin(), SpriteNamed);
    std::ranges::transform(definition.foreground, shared.foreground.begin(), SpriteNamed);

    return Template(definition.name, [&definition, shared](Object& object) {
        TileTemplates::AddTile(object, definition.sprites[0],
                               {.requiredGridType = definition.surface, .canMirror = false, .fixedOrder = true});
        // Each object gets a copy, because the parent of the foreground differs from one to the
        // next and the settings are moved into the `Road`.
        Road::Settings settings = shared;
        // The first foreground sprite decides for the whole piece. If its name is empty the sprite
        // is null, and neither the front object nor the `Bridge` is added.
        if (settings.foreground[0]) {
            settings.foregroundParent = object.AddChild("Front");
            object.Add<Bridge>(settings.foregroundParent);
        }
        object.Add<Road>(std::move(settings));
    });
}

// Takes over the sorting layer of the renderer as well. A rate below 1, such as 0, is raised to 1,
// and a single frame is not set playing.
KVB::AnimatedSprite& Animate(SpriteRenderer& renderer, std::vector<Sprite> frames, float framesPerSecond) {
    renderer.SetSortingLayer(SortingLayer::Walkers);
    return renderer.Owner().Add<KVB::AnimatedSprite>(
        renderer, KVB::SpriteAnimation{.sprites = frames,
                                       .framesPerSecond = std::max(framesPerSecond, 1.0f),
                                       .playOnStart = frames.size() > 1,
                                       .deltaTimeType = KVBEnums::DeltaTimeType::Animation});
}

// The outer list has one entry for each list of frames in the definition, and the inner one its
// frames. The object starts out with the first frame of the first entry, so both must exist. The
// size is only handed on in the look and is not applied here.
VehicleLook AddLook(Object& object, const Content::VehicleSprites& definition, float size = 1) {
    const auto sprites = OrvaneLinq::Select(
        definition.frames, [](const auto& names) { return VehicleSprite{OrvaneLinq::Select(names, SpriteNamed)}; });
    auto& renderer = object.Add<SpriteRenderer>(sprites[0].sprites[0]);
    return {renderer, Animate(renderer, sprites[0].sprites, definition.framesPerSecond), sprites, size};
}

ParticleSystem& AddRotorWash(Object& helicopter) {
    Object& object = helicopter.AddChild("Dust");
    // Squashed, so that what flies off in a circle lies on the ground.
    object.SetLocalScale({1, 0.5f});
    // Loops once started, but does not start on enable. The helicopter's component receives the
    // reference for that purpose.
    auto& dust = object.Add<ParticleSystem>(ParticleSettings{
        .sprite = Resources::GetSprite("fx/smoke"),
        .loops = true,
        .playsOnEnable = false,
        .rate = 9,
        .lifetime = {0.7f, 1},
        .direction = {0, 360},
        .speed = {55, 75},
        .size = {26, 36},
        .sizeOverLife = AnimationCurve::Linear(0, 0.4f, 1, 1.2f),
        .alphaOverLife = AnimationCurve::Linear(0, 0.45f, 1, 0),
    });
    object.Add<ParticleRenderer>(dust);
    return dust;
}

} // namespace

// The templates keep references into `pieces`, so it must stay alive and its list of roads must
// not be reallocated while they are in use.
std::vector<Template> MakeRoads(const Content::WorldPieces& pieces) {
    return OrvaneLinq::Select(pieces.roads,
                              [&](const Content::RoadDefinition& road) { return MakeRoad(road, pieces); });
}

Template MakeVehicle(const Content::VehicleDefinition& definition) {
    Vehicle::Settings settings{.minSpeed = definition.minSpeed,
                               .maxSpeed = definition.maxSpeed,
                               .canMoveOnBridges = definition.canMoveOnBridges,
                               .type = definition.isTaxi ? Vehicle::VehicleType::Taxi : Vehicle::VehicleType::Civilian,
                               .requiredRoadType = definition.roadType};
    // The offsets change type from vectors to grid points but keep their order and count, for
    // which the settings need enough room.
    std::ranges::transform(definition.offsets, settings.offsets.begin(),
                           [](Vector2 offset) { return GridPoint(offset.x, offset.y); });
    // People on the pavements are as large as those who stand about on the lots.
    const float size = definition.roadType == static_cast<int>(KVBEnums::RoadType::Walkway) ? LotFigures::LifeSize : 1;
    // The settings and the size are copied into the function, as both are locals that end with
    // this call.
    return Template(definition.name, [&definition, settings, size](Object& object) {
        object.Add<Vehicle>(settings, AddLook(object, definition.sprites, size));
        object.Add<GridTileIconManager>();
    });
}

Template MakePathVehicle(const Content::PathVehicleDefinition& definition) {
    // A helicopter takes up no room. As a whole cell in the middle of its pad, it could be sorted under the pad.
    const int side = definition.blades.empty() ? 1 : 0;
    const PathFollowingVehicle::Settings settings{.sizeInTiles = {side, side},
                                                  .speed = definition.speed,
                                                  .dockedTime = definition.dockedTime,
                                                  .awayTime = definition.awayTime,
                                                  .spriteDirections =
                                                      OrvaneLinq::ToList(Content::VehicleSprites::Directions),
                                                  .deltaTimeType = KVBEnums::DeltaTimeType::Animation};
    return Template(definition.name, [&definition, settings](Object& object) {
        const VehicleLook look = AddLook(object, definition.sprites);
        // The blades alone tell the two kinds apart: without them it is a plain vehicle, which is
        // finished here.
        if (definition.blades.empty()) {
            object.Add<PathFollowingVehicle>(settings, look);
            return;
        }
        const std::vector<Sprite> frames = OrvaneLinq::Select(definition.blades, SpriteNamed);
        // A child with its own renderer lets the blades turn at their own rate, apart from the
        // frames of the body. The first frame exists, since an empty list has already returned
        // above.
        auto& blades = object.AddChild("Blades").Add<SpriteRenderer>(frames[0]);
        Animate(blades, frames, RotorFramesPerSecond);
        // The dust is created while the arguments are evaluated, so the component has the body,
        // the blades and the dust from the start.
        object.Add<HelicopterPathFollowingVehicle>(settings, look, blades, AddRotorWash(object));
    });
}

} // namespace TrafficTemplates
