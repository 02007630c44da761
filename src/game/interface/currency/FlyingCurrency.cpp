/*
 * Builds and runs the icon that carries an amount to a counter. MakeTemplate captures the sprite,
 * counter and target, and BuildFlight equips each new object with an image, sparks and a tweener.
 * PlayAnimation stores the amount, places the object and starts the tweener, whose end calls
 * OnLanded: that pays the amount to the counter, bursts the sparks and destroys the object.
 */
#include "game/interface/currency/FlyingCurrency.h"

#include "engine/resources/Resources.h"
#include "framework/tweening/Curves.h"
#include "framework/tweening/ObjectTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/widgets/UIParticleRenderer.h"
#include "game/shell/audio/KVBAudioManager.h"

using namespace Engine;
using namespace Tweening;

namespace KVB {
namespace {

constexpr float PopTime = 0.25f;
constexpr float FlightTime = 0.6f;

// OnLanded destroys the object after the duration, so this must not be shorter than the longest
// lifetime, 0.45, or sparks would vanish early.
ParticleSettings Sparks() {
    return {.sprite = Resources::GetSprite("fx/sparkle"),
            .duration = 0.45f,
            .playsOnEnable = false,
            .burst = 7,
            .lifetime = {0.3f, 0.45f},
            .direction = {0, 360},
            .speed = {70, 130},
            .size = {16, 28},
            .sizeOverLife = AnimationCurve::EaseInOut(0.3f, 1, 1, 0)};
}

void BuildFlight(Object& object, const Sprite& sprite, Handle<CurrencyTweenHelper> counter, Handle<Object> target) {
    UI::RectOf(object).Pin(UI::Anchor::MiddleCenter, {52, 52});
    auto& image = object.Add<UI::Image>(sprite);
    // The icon crosses the HUD's buttons and must not take their taps.
    image.SetCatchesPointers(false);
    auto& sparks = object.Add<ParticleSystem>(Sparks());
    object.Add<KVB::UIParticleRenderer>(sparks);

    auto& flight = object.Add<Tweener>();
    // The pop takes 0.25 and the flight starts as it ends, so landing comes 0.85 after Play.
    flight.AddTrack<TransformScaleTweenerTrack>(object, Vector3(0, 0, 1), Vector3(1, 1, 1),
                                                TrackTiming{0, PopTime, Curves::Spring()});
    // The two axes gather speed differently, which bends the path.
    flight.AddTrack<RectTransformPositionXTweenerTrack>(object, DynamicFrom, target, TrackTiming{PopTime, FlightTime});
    flight.AddTrack<RectTransformPositionYTweenerTrack>(object, DynamicFrom, target,
                                                        TrackTiming{PopTime, FlightTime, Curves::EaseIn()});
    object.Add<FlyingCurrency>(image, flight, counter, sparks);
}

} // namespace

FlyingCurrency::FlyingCurrency(UI::Image& currencyImage, Tweener& tweener, Handle<CurrencyTweenHelper> counter,
                               Handle<ParticleSystem> particleSystem)
    : _currencyImage(currencyImage), _tweener(tweener), _currencyTweenHelper(counter), _particleSystem(particleSystem) {
    tweener.FinishedPlaying += Bind(this, &FlyingCurrency::OnLanded);
}

Template FlyingCurrency::MakeTemplate(std::string sprite, CurrencyTweenHelper& counter, Object& target) {
    return {"FlyingCurrency",
            [sprite = Resources::GetSprite(sprite), counter = Handle(counter),
             target = Handle(target)](Object& object) { BuildFlight(object, sprite, counter, target); }};
}

void FlyingCurrency::PlayAnimation(const TALMOEngine::CurrencyValue& currency, Vector2 startPosition) {
    _currency = currency;
    if (_tweener->IsPlaying()) {
        Log::Warning("'{}' Animation is already playing! - Doing nothing.", currency.Currency());
        return;
    }
    // The place is set before Play because the position tracks start from DynamicFrom, not from a
    // fixed point.
    Owner().SetPosition(startPosition);
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::Woosh);
    _tweener->Play();
}

void FlyingCurrency::OnLanded() {
    // The amount is taken out before the counter hears of it, so AmountUnderWay no longer includes
    // what the counter now adds. If the counter is gone by then, the icon still finishes.
    if (const auto currency = std::exchange(_currency, std::nullopt); currency && _currencyTweenHelper)
        _currencyTweenHelper->FlyingCurrencyFinishedPlaying(*currency);
    FinishedPlayingEvent(*this);

    if (!_particleSystem) {
        Owner().Destroy();
        return;
    }
    // Only the picture goes; the object stays until its sparks are done.
    _currencyImage->SetEnabled(false);
    _particleSystem->Play();
    Owner().DestroyAfter(_particleSystem->Settings().duration);
}

} // namespace KVB
