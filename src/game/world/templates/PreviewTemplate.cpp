/*
 * Builds the rig that previews a building while it is being placed. One builder function creates
 * the tree of objects, and small helpers each add one sprite, burst or tweener and return a
 * reference to it. Those references are gathered in a single `Parts`, which goes to the
 * `PreviewBuilding` at the very end. The bursts do not play on enable; they and the tweeners are
 * there for that component to use.
 */
#include "game/world/templates/PreviewTemplate.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Collider.h"
#include "framework/tweening/Curves.h"
#include "framework/tweening/ObjectTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/overlays/KeepLegible.h"
#include "game/world/SortingLayer.h"
#include "game/world/buildings/PreviewBuilding.h"

using namespace Engine;
using namespace Tweening;
using KVBEnums::SurfaceType;

namespace {

constexpr float HoverHeight = 20;
/// Below any tile's, so that the clone covers the rest of the rig.
constexpr int RigOrder = -1000;

SpriteRenderer& AddSprite(Object& parent, std::string name, int order, Sprite sprite = {}) {
    // Orders count up from `RigOrder`: the hole at 0, the arrows at 1 and the floor at 2 become
    // -1000, -999 and -998.
    auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite), RigOrder + order);
    renderer.SetSortingLayer(SortingLayer::BuildingPreview);
    return renderer;
}

PreviewBuilding::GroundSprites GroundOf(SurfaceType type) {
    // Types that come after Snow in the enum borrow the sprites of Grass, but the entry still
    // carries the type that was asked for.
    const std::string_view look = NameOf(type > SurfaceType::Snow ? SurfaceType::Grass : type);
    return {type, Resources::GetSprite(fmt::format("rig/floor_{}", look)),
            Resources::GetSprite(fmt::format("rig/hole_{}", look))};
}

/// One burst from all over the footprint.
ParticleSystem& AddBurst(Object& rig, std::string name, std::string_view sprite, Spread size, int layer) {
    Object& object = rig.AddChild(std::move(name));
    auto& particles = object.Add<ParticleSystem>(ParticleSettings{
        .sprite = Resources::GetSprite(sprite),
        .duration = 0.8f,
        .playsOnEnable = false,
        .burst = 14,
        .area = Rect::FromCenter({0, 34}, {170, 50}),
        .lifetime = {0.4f, 0.75f},
        .direction = {-20, 200},
        .speed = {30, 80},
        .size = size,
        .sizeOverLife = AnimationCurve::Linear(0, 0.6f, 1, 1.2f),
        .alphaOverLife = AnimationCurve::EaseInOut(0.2f, 0.9f, 1, 0),
    });
    object.Add<ParticleRenderer>(particles).SetSortingLayer(layer);
    return particles;
}

template <class Track, class From, class To>
Tweener& AddTween(Object& target, From from, To to, TrackTiming timing, TweenerSettings settings = {}) {
    // Each call adds a tweener of its own, so one object can carry several that are played apart,
    // as the entrance and the flip do.
    auto& tweener = target.Add<Tweener>(settings);
    tweener.AddTrack<Track>(target, from, to, std::move(timing));
    return tweener;
}

void AddArrows(Object& arrows, PreviewBuilding::Parts& parts) {
    // One index serves these names, `parts.arrows` and `DefaultArrowPositions`, so all three must
    // keep the same order. The names also choose the sprites.
    constexpr std::array Names{"nw", "ne", "sw", "se"};
    for (std::size_t index = 0; index < Names.size(); ++index) {
        // The rig puts each holder on the middle of an edge; the arrow stands off from there.
        Object& holder = arrows.AddChild(Names[index]);
        const Sprite sprite = Resources::GetSprite(fmt::format("rig/arrow_{}", Names[index]));
        parts.arrows[index] = AddSprite(holder, "Arrow", 1, sprite);
        // The 50 is taken off before scaling, so that the factor stretches only what is left. A
        // default y of 90 leaves 40 and becomes 44, while a y of 10 leaves -40 and becomes -24.
        const Vector2 outwards = PreviewBuilding::DefaultArrowPositions[index] - Vector2(0, 50);
        // Those at the back have the hovering floor to clear.
        parts.arrows[index]->Owner().SetLocalPosition(outwards * (outwards.y > 0 ? 1.1f : 0.6f));
        // They mark out what is being placed, and would shrink to specks around a small building from afar.
        parts.arrows[index]->Owner().Add<KeepLegible>();
    }
}

void BuildRig(Object& rig) {
    PreviewBuilding::Parts parts;
    parts.gridTile = rig.Add<TALMOEngine::GridTile>(TALMOEngine::GridTile::Settings{});
    parts.collider = rig.Add<Collider>();

    // Each motion has an object of its own, so that they add up.
    Object& hover = rig.AddChild("Hover");
    Object& entrance = hover.AddChild("Entrance");
    Object& bob = entrance.AddChild("Bob");
    Object& flip = bob.AddChild("Flip");
    hover.SetLocalPosition({0, HoverHeight});
    parts.buildingHover = hover;
    parts.floor = AddSprite(flip, "Floor", 2);
    parts.buildingParent = flip.AddChild("Building");
    // The hole and the arrows hang on the rig itself, outside the hovering chain, so they stay put
    // while the floor and the building move.
    parts.hole = AddSprite(rig, "Hole", 0);
    Object& arrows = rig.AddChild("Arrows");
    AddArrows(arrows, parts);

    // Counting starts at 1, so the entry for type n sits at index n - 1, and the value 0 has none.
    for (int type = 1; type <= static_cast<int>(SurfaceType::AnyTypeOfLandOrBeach); ++type)
        parts.groundSprites.push_back(GroundOf(static_cast<SurfaceType>(type)));
    parts.fallbackSprites = parts.groundSprites.front();

    using Move = TransformLocalPositionTweenerTrack;
    using Scale = TransformScaleTweenerTrack;
    using Turn = TransformScaleXTweenerTrack;
    const TrackTiming spring{.duration = 0.3f, .curve = Curves::Spring()};
    parts.buildIntroTweener = AddTween<Scale>(entrance, Vector3(0.3f, 0.3f, 1), Vector3(1, 1, 1), spring);
    // Starting at -20 cancels the 20 of the hover object, so a moved building rises from the level
    // of the rig to its resting height. A new one grows from 0.3 of its size instead.
    parts.moveIntroTweener = AddTween<Move>(entrance, Vector3(0, -HoverHeight), Vector3(), spring);
    parts.idleTweener = AddTween<Move>(bob, Vector3(), Vector3(0, 7),
                                       {.duration = 1.3f, .curve = Curves::ThereAndBack()}, {.loop = true});
    // A flip comes in two halves with separate tweeners. The first narrows the floor and the
    // building to a width of 0, where nothing of them shows, and the second widens them again.
    parts.flipIntroTweener = AddTween<Turn>(flip, 1.0f, 0.0f, {.duration = 0.1f, .curve = Curves::EaseIn()});
    parts.flipOutroTweener = AddTween<Turn>(flip, 0.0f, 1.0f, {.duration = 0.18f, .curve = Curves::Spring()});
    // Ending at zero takes out the hover height, which sets the building down. The second track
    // switches the arrows off early in the same motion.
    parts.outroTweener = AddTween<Move>(hover, DynamicFrom, Vector3(), {.duration = 0.18f, .curve = Curves::EaseIn()});
    parts.outroTweener->AddTrack<ObjectToggleTweenerTrack>(arrows, true, false, TrackTiming{.duration = 0.05f});

    parts.buildIntroParticles = AddBurst(rig, "Sparkles", "fx/sparkle", {16, 30}, SortingLayer::Effects);
    parts.moveIntroParticles = AddBurst(rig, "Lift", "fx/dust", {30, 50}, SortingLayer::Default);
    parts.outroParticles = AddBurst(rig, "Landing", "fx/dust", {40, 66}, SortingLayer::Effects);
    // This has to come last, because `parts` must be complete when it is moved away.
    rig.Add<PreviewBuilding>(std::move(parts));
}

} // namespace

Template MakePreviewTemplate() {
    return Template("PreviewBuilding", BuildRig);
}
