/*
 * Builds a chest out of child objects and returns handles to them, for Chest's routines to switch
 * on in turn. AddLook makes an inactive child with a sprite, AddFrames puts a one-shot animation
 * on such a child, and AddChestParts combines these with the tweeners, the tap area and the coins.
 * The timings here and the waits in Chest's OpenAnimation have to fit each other.
 */
#include "game/city/chests/ChestParts.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Collider.h"
#include "framework/tweening/Curves.h"
#include "framework/tweening/ObjectTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/interface/overlays/PlingManager.h"
#include "game/interface/widgets/AnimatedSprite.h"
#include "game/world/Clickable.h"
#include "game/world/SortingLayer.h"

using namespace Engine;
using namespace Tweening;

namespace {

constexpr Vector2 Lid(0, 45);
constexpr float FallHeight = 420;

Sprite Look(std::string_view name) {
    return Resources::GetSprite(fmt::format("chest/{}", name));
}

Object& AddLook(Object& chest, Chest::Parts& parts, std::string name, const Sprite& sprite) {
    Object& look = chest.AddChild(std::move(name));
    look.SetActive(false);
    // Each look registers here, which is how Chest::OnGridTileStatusChanged keeps them all above
    // the tile.
    parts.chestRenderers.emplace_back(look.Add<SpriteRenderer>(sprite));
    return look;
}

KVB::AnimatedSprite& AddFrames(Object& chest, Chest::Parts& parts, std::string name,
                               std::initializer_list<std::string_view> frames, float framesPerSecond) {
    KVB::SpriteAnimation animation{.framesPerSecond = framesPerSecond,
                                   .animationMode = KVBEnums::AnimationMode::Single};
    std::ranges::transform(frames, std::back_inserter(animation.sprites), Look);
    // The first frame is the look's starting sprite, so the frame list must not be empty.
    Object& look = AddLook(chest, parts, std::move(name), animation.sprites.front());
    return look.Add<KVB::AnimatedSprite>(look.Require<SpriteRenderer>(), std::move(animation));
}

Object& AddCoins(Object& chest) {
    // Not made through AddLook: the coins sort in the Effects layer instead of following the tile
    // with the chest's renderers.
    Object& coins = chest.AddChild("Coins");
    coins.SetActive(false);
    coins.SetLocalPosition(Lid);
    auto& system = coins.Add<ParticleSystem>(ParticleSettings{
        .sprite = Resources::GetSprite("fx/coin"),
        .duration = 1.4f,
        .rate = 18,
        .lifetime = {0.7f, 0.9f},
        .direction = {65, 115},
        .speed = {260, 380},
        .size = {18, 26},
        .spin = {-220, 220},
        .gravity = {0, -720},
        .alphaOverLife = AnimationCurve::EaseInOut(0.65f, 1, 1, 0),
    });
    coins.Add<ParticleRenderer>(system).SetSortingLayer(SortingLayer::Effects);
    return coins;
}

} // namespace

Chest::Parts AddChestParts(Object& object, Renderer& rendererOrderToCopy) {
    Chest::Parts parts{.rendererOrderToCopy = rendererOrderToCopy};
    parts.idleObjectLand = AddLook(object, parts, "OnLand", Look("land"));
    parts.idleObjectWater = AddLook(object, parts, "OnWater", Look("water"));
    // The lid rattles as it comes down.
    parts.enterAnimatedSprite =
        AddFrames(object, parts, "Landing", {"land", "land", "land", "land", "land", "open_1", "open_0", "land"}, 12);
    parts.openAnimatedSprite = AddFrames(object, parts, "Opening", {"open_0", "open_1", "open_2", "open_3"}, 14);
    parts.closeAnimatedSprite = AddFrames(object, parts, "Closing", {"open_2", "open_1", "open_0", "land"}, 14);
    parts.exitAnimatedSprite = AddFrames(object, parts, "Leaving", {"land"}, 14);
    parts.coinParticles = AddCoins(object);

    Object& landing = parts.enterAnimatedSprite->Owner();
    // Set before the track is made, because the track takes this position as the start of its fall
    // to zero.
    landing.SetLocalPosition({0, FallHeight});
    parts.enterTweener = landing.Add<Tweener>(TweenerSettings{.playOnStart = true});
    // The fall takes 0.42 seconds, and the five leading "land" frames at 12 a second take about as
    // long, so the lid rattles just after the chest hits the ground.
    parts.enterTweener->AddTrack<TransformLocalPositionTweenerTrack>(
        landing, landing.LocalPosition(), Vector3(), TrackTiming{.duration = 0.42f, .curve = Curves::EaseIn()});

    Object& leaving = parts.exitAnimatedSprite->Owner();
    parts.exitTweener = leaving.Add<Tweener>(TweenerSettings{.playOnStart = true});
    // The delay of 0.8 seconds matches the wait before the ChestDisappear sound in OpenAnimation,
    // so the two should change together.
    parts.exitTweener->AddTrack<TransformScaleTweenerTrack>(
        leaving, Vector3(1, 1, 1), Vector3(0, 0, 1),
        TrackTiming{.delay = 0.8f, .duration = 0.25f, .curve = Curves::EaseIn()});

    // The tap area sits on the chest itself, so it stays the same whichever look is active.
    object.Add<Collider>(Look("land").Outline());
    parts.clickable = object.Add<TALMOEngine::Clickable>();
    // Takes the first renderer, that of OnLand, so the looks have to be added before this.
    parts.plingManager = object.Add<TALMOEngine::PlingManager>(*parts.chestRenderers.front());

    Object& earnings = object.AddChild("Earnings");
    earnings.SetLocalPosition(Lid);
    parts.currencyAnimationSource =
        earnings.Add<KVB::CurrencyAnimationSource>(KVBEnums::CurrencyAnimPositionType::WorldPosition);
    return parts;
}
