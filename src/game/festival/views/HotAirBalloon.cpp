/*
 * Builds the balloon as a tree and pays out its reward. The envelope child carries the picture,
 * the bobbing, the collider and the clickable, and the basket below it carries the source of the
 * currency animation. The component on the root holds handles to the clickable and that source. An
 * instance does nothing at a tap until Ready has given it an action; from then on a tap goes
 * through the clickable's event to OnClicked, which runs that action.
 */
#include "game/festival/views/HotAirBalloon.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Collider.h"
#include "framework/tweening/Curves.h"
#include "framework/tweening/ObjectTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/world/Clickable.h"

namespace {

/// Over the roofs, and in front of them.
constexpr int SortingOrder = 40;
constexpr float BobHeight = 14;

} // namespace

Engine::Template HotAirBalloon::MakeTemplate() {
    return Engine::Template("HotAirBalloon", [](Engine::Object& balloon) {
        using namespace Tweening;
        // What is tapped bobs with what is seen, so a tap on the top of the envelope finds it.
        Engine::Object& envelope = balloon.AddChild("Envelope");
        const Engine::Sprite sprite = Engine::Resources::GetSprite("festival/hot_air_balloon");
        envelope.Add<Engine::SpriteRenderer>(sprite, SortingOrder);
        auto& bob = envelope.Add<Tweener>(TweenerSettings{.playOnStart = true, .loop = true});
        // The curve returns to its start, so each 3-second loop begins again at height 0 without a
        // jump.
        bob.AddTrack<TransformLocalPositionTweenerTrack>(envelope, Vector3(), Vector3(0, BobHeight, 0),
                                                         TrackTiming{.duration = 3, .curve = Curves::ThereAndBack()});
        envelope.Add<Engine::Collider>(sprite ? sprite.Bounds() : Rect());
        auto& clickable = envelope.Add<TALMOEngine::Clickable>();
        Engine::Object& basket = envelope.AddChild("Basket");
        // Just above the bottom of the picture, which the pivot need not be in the middle of.
        basket.SetLocalPosition({0, sprite ? sprite.Bounds().y + sprite.Size().y / 10 : 0, 0});
        auto& source = basket.Add<KVB::CurrencyAnimationSource>(KVBEnums::CurrencyAnimPositionType::WorldPosition);
        // Added last, because the constructor takes references to both components.
        balloon.Add<HotAirBalloon>(clickable, source);
    });
}

void HotAirBalloon::Ready(Engine::Object& balloon, Action tap, const Tracked* earnSource) {
    balloon.Require<HotAirBalloon>().Init([tap](HotAirBalloon&) { tap(); }, earnSource);
}

HotAirBalloon::HotAirBalloon(TALMOEngine::Clickable& clickable, KVB::CurrencyAnimationSource& animationSource)
    : _clickable(clickable), _animationSource(animationSource),
      _clicks(clickable.OnClickEvent.Subscribe(Bind(this, &HotAirBalloon::OnClicked))) {}

void HotAirBalloon::Init(ClaimReward claimReward, const Tracked* earnSource) {
    _claimReward = std::move(claimReward);
    if (earnSource)
        _animationSource->Init(earnSource);
}

void HotAirBalloon::OnClicked() {
    // The member is emptied before the call, so a second tap, even one that arrives while the
    // claim runs, finds nothing to call.
    if (const ClaimReward claim = std::exchange(_claimReward, {}))
        claim(*this);
}

void HotAirBalloon::OnDestroy() {
    _clicks.Cancel();
    if (_animationSource)
        _animationSource->Deinit();
}
