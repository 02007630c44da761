#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "game/interface/currency/CurrencyTweenHelper.h"

#include <optional>

namespace KVB {

/// An icon that carries an amount to its counter, and then destroys itself.
class FlyingCurrency : public Engine::Component {
public:
    /// The tweener is the flight. The counter and the particles, which burst on landing, may be null.
    FlyingCurrency(Engine::UI::Image& currencyImage, Tweening::Tweener& tweener, Handle<CurrencyTweenHelper> counter,
                   Handle<Engine::ParticleSystem> particleSystem);

    /// The usual flight: a sprite that pops up and swoops to `target`, which is the icon of the counter.
    static Engine::Template MakeTemplate(std::string sprite, CurrencyTweenHelper& counter, Engine::Object& target);

    virtual void PlayAnimation(const TALMOEngine::CurrencyValue& currency, Vector2 startPosition);
    /// What it carries; nothing once it has landed.
    const std::optional<TALMOEngine::CurrencyValue>& Currency() const { return _currency; }

    Event<FlyingCurrency&> FinishedPlayingEvent;

private:
    void OnLanded();

    Handle<Engine::UI::Image> _currencyImage;
    Handle<Tweening::Tweener> _tweener;
    Handle<CurrencyTweenHelper> _currencyTweenHelper;
    Handle<Engine::ParticleSystem> _particleSystem;
    std::optional<TALMOEngine::CurrencyValue> _currency;
};

} // namespace KVB
