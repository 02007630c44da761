#pragma once

#include "base/Event.h"
#include "engine/scene/Template.h"
#include "framework/localization/LocalizedText.h"
#include "framework/tweening/Tweener.h"
#include "game/festival/currencies/FestivalCurrency.h"
#include "game/world/icons/GridTileIcon.h"

#include <deque>
#include <memory>

namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI
namespace KVB {
class CurrencyAnimationSource;
}

namespace KVBFestivalSystem {

class FestivalCommercialConversionProperties;

/// Fills only a part of a filled image, such as the body of a battery between its cap and its foot.
class ImageSectionFiller {
public:
    ImageSectionFiller(Engine::UI::Image& fillImage, float emptyFillPct, float fullFillPct);

    float FillRange() const { return _fullFillPct - _emptyFillPct; }
    float FillAmount() const;
    void SetFillAmount(float value) const;

private:
    Handle<Engine::UI::Image> _fillImage;
    float _emptyFillPct;
    float _fullFillPct;
};

/// One unit of festival currency on its way from a shop's icon into the wallet beside it.
class FlyingFestivalProfit final : public Engine::Component {
public:
    FlyingFestivalProfit(Engine::UI::Image& currencyImage, Tweening::Tweener& tweener);

    /// With the unit, which then destroys itself.
    Event<FlyingFestivalProfit&> FinishedPlayingEvent;

    void PlayAnimation(const FestivalCurrency& currency);

private:
    void OnFinished();

    Handle<Engine::UI::Image> _currencyImage;
    Handle<Tweening::Tweener> _tweener;
    FestivalCurrency _currency;
    Subscription _finish;
};

/// Over a converted shop whose round has ended: each tap sends one unit of its currency into the wallet part, and the
/// last one pays it all.
class FestivalProfitGridTileIcon final : public TALMOEngine::GridTileIcon {
public:
    struct Parts {
        Handle<Engine::UI::Image> profitIcon;
        Handle<LocalizedText> profitAmountLabel;
        Handle<Engine::UI::Image> walletCurrencyIcon;
        Handle<Engine::UI::Image> walletEnergyIcon;
        std::optional<ImageSectionFiller> walletEnergyFiller;
        Handle<LocalizedText> walletAmountLabel;
        Handle<KVB::CurrencyAnimationSource> walletCurrencyAnimationSource;
        Handle<Tweening::Tweener> walletTweener;
        Engine::Template flyingCurrencyPrefab;
        Handle<Engine::Object> flyingParent;
    };

    FestivalProfitGridTileIcon(Settings settings, Parts parts, Engine::UI::Button& button);

    void Init(const FestivalCurrency& profit, std::shared_ptr<const FestivalCommercialConversionProperties> props,
              const Tracked* walletEarnSource, Action collectCallback);
    std::int64_t RemainingProfitAmount() const { return _profit.Amount() - _collectedAmount; }

    void Hide() override;
    void Remove() override;
    void OnClicked();

private:
    void OnStart() override;
    void OnDestroy() override;
    bool IsCollectionDone() const;
    void OnUnitLanded(FlyingFestivalProfit& unit);
    void OnOwnTweenFinished();
    void OnWalletTweenFinished();
    void FinishDeferred();

    Parts _parts;
    Settings _settings;
    std::shared_ptr<const FestivalCommercialConversionProperties> _props;
    FestivalCurrency _profit;
    std::int64_t _collectedAmount = 0;
    std::deque<std::int64_t> _collectAmountStack;
    Action _collectCallback;
    Handle<FlyingFestivalProfit> _lastFlyingCurrency;
    bool _callIconHiddenWhenAnimationFinishes = false;
    bool _callIconRemovedWhenAnimationFinishes = false;
    std::vector<Subscription> _subscriptions;
};

} // namespace KVBFestivalSystem
