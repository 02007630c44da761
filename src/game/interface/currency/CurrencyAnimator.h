#pragma once

#include "base/Event.h"
#include "engine/scene/Template.h"
#include "framework/services/SingletonComponent.h"
#include "game/economy/currencies/Currencies.h"

#include <map>

namespace KVBFestivalSystem {
class FestivalCurrencies;
}

namespace KVB {

class CurrencyAnimationSource;

/// Sends an icon flying to the HUD for each currency that the player gains. Its object is on a screen canvas, and
/// stands where icons start that have no source of their own.
class CurrencyAnimator final : public TALMO::Core::SingletonComponent<CurrencyAnimator> {
public:
    /// The name under which bought cranes fly. They are no part of the balance.
    static constexpr std::string_view Crane = "Crane";

    /// The template has a `FlyingCurrency`.
    void SetTemplate(std::string_view currency, Engine::Template flyingCurrency);

    /// One icon for each positive amount. Changes of the balance come here by themselves. `earnSource` may be null.
    void PlayAnimations(const TALMOEngine::Currencies& currencies, const Tracked* earnSource);
    /// The same for festival currencies, which fly under the names of their kinds: "Crate", "Token" and so on.
    void PlayAnimations(const KVBFestivalSystem::FestivalCurrencies& currencies, const Tracked* earnSource);

    /// How much is still on its way to the counter.
    Decimal AmountUnderWay(std::string_view currency) const;

    void RegisterCurrencySource(CurrencyAnimationSource& source);
    void UnregisterCurrencySource(CurrencyAnimationSource& source);

private:
    struct EarnedCurrency {
        TALMOEngine::CurrencyValue value;
        ObjectId earnSource;
    };

    void OnStart() override;
    void OnBalanceChanged(const TALMOEngine::Currencies& oldBalance, const TALMOEngine::Currencies& newBalance,
                          const Tracked* earnSource);
    void FollowFestivals();
    void OnFestivalBalanceChanged(const KVBFestivalSystem::FestivalCurrencies& oldBalance,
                                  const KVBFestivalSystem::FestivalCurrencies& newBalance, const Tracked* earnSource);

    void Play(const EarnedCurrency& earned);
    void RunQueue();
    const CurrencyAnimationSource* FindSource(const EarnedCurrency& earned) const;
    Vector2 StartPosition(const CurrencyAnimationSource* source) const;
    void Launch(const TALMOEngine::CurrencyValue& value, const CurrencyAnimationSource* source);

    std::map<std::string, Engine::Template, std::less<>> _templates;
    std::vector<Handle<CurrencyAnimationSource>> _animationSources;
    /// Those whose source may have been made in this very frame, and not have registered yet.
    std::vector<EarnedCurrency> _animationQueue;
    Subscription _festivalsLoaded;
    Subscription _festivalBalance;
};

} // namespace KVB
