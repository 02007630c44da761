#pragma once

#include "base/Event.h"
#include "framework/localization/LocalizedText.h"
#include "framework/tweening/Tweener.h"
#include "game/festival/currencies/FestivalCurrency.h"
#include "game/festival/properties/FestivalEnums.h"
#include "game/world/icons/GridTileIcon.h"

#include <memory>

// The icons that the festival floats over buildings of the town.

namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI
namespace KVB {
class CurrencyAnimationSource;
}

namespace KVBFestivalSystem {

class Festival;
class FestivalDeliveryRequirement;
class FestivalTimeRequirement;

/// Over a shop that the festival may convert: the face of the character who asks.
class FestivalCommercialConversionGridTileIcon final : public TALMOEngine::GridTileIcon {
public:
    FestivalCommercialConversionGridTileIcon(Settings settings, Engine::UI::Image& image, Engine::UI::Button& button);

    void Init(FestivalCharacterType character, Action action);

private:
    Handle<Engine::UI::Image> _image;
    Handle<Engine::UI::Button> _button;
    Subscription _clicks;
};

/// Over the festival grounds while a delivery runs: whether the wallet holds all of it, and the time left.
class FestivalDeliveryGridTileIcon final : public TALMOEngine::GridTileIcon {
public:
    FestivalDeliveryGridTileIcon(Settings settings, Engine::Object& exclamationMarkIcon, Engine::Object& checkmarkIcon,
                                 LocalizedText& remainingTimeLabel, Engine::UI::Button& button);

    void Init(std::shared_ptr<Festival> festival, std::shared_ptr<FestivalDeliveryRequirement> delivery);
    void OnClicked();

private:
    void OnIconShown() override;
    void OnIconHidden() override;
    void OnDestroy() override;
    void UpdateMarks();
    void UpdateTime();

    Handle<Engine::Object> _exclamationMarkIcon;
    Handle<Engine::Object> _checkmarkIcon;
    Handle<LocalizedText> _remainingTimeLabel;
    std::shared_ptr<Festival> _festival;
    std::shared_ptr<FestivalDeliveryRequirement> _delivery;
    std::shared_ptr<FestivalTimeRequirement> _timeReqSuccess;
    std::shared_ptr<FestivalTimeRequirement> _timeReqDeadline;
    std::vector<Subscription> _subscriptions;
};

/// Over the grounds' entrance when tokens wait there. A tap collects them, and they fly from here.
class FestivalEntranceGridTileIcon final : public TALMOEngine::GridTileIcon {
public:
    FestivalEntranceGridTileIcon(Settings settings, Engine::UI::Image& profitIcon, LocalizedText& profitAmountLabel,
                                 KVB::CurrencyAnimationSource& currencyAnimationSource,
                                 Tweening::Tweener& containerTweener, Engine::UI::Button& button);

    void Init(const FestivalCurrency& profit, const Tracked* walletEarnSource, Action callback);
    void UpdateProfitLabel(std::int64_t amount);
    void OnClicked();

private:
    void OnDestroy() override;
    void PlayContainerAnimation();

    Handle<Engine::UI::Image> _profitIcon;
    Handle<LocalizedText> _profitAmountLabel;
    Handle<KVB::CurrencyAnimationSource> _currencyAnimationSource;
    Handle<Tweening::Tweener> _containerTweener;
    Action _collectCallback;
};

/// Over a converted shop while it makes festival currency, with the offer of a video that speeds it up.
class FestivalProducingGridTileIcon final : public TALMOEngine::GridTileIcon {
public:
    FestivalProducingGridTileIcon(Settings settings, Engine::UI::Image& currencyIcon,
                                  Tweening::Tweener& videoProductionBoostTweener,
                                  LocalizedText& videoProductionBoostMultiplierLabel,
                                  Engine::Object& videoProductionBoostButton, Engine::UI::Button& producingButton,
                                  Engine::UI::Button& boostButton);

    void Init(const FestivalCurrency& currency, Action producingAction, bool videoBoostAvailable,
              float videoBoostMultiplier, Action videoBoostAction);
    void Show() override;
    void Hide() override;
    void UpdateVideoBoostAvailability(bool available);

    void OnProducingIconClicked();
    void OnVideoProductionBoostButtonClicked();

private:
    void OnBoostHidden();

    Handle<Engine::UI::Image> _currencyIcon;
    Handle<Tweening::Tweener> _videoProductionBoostTweener;
    Handle<LocalizedText> _videoProductionBoostMultiplierLabel;
    Handle<Engine::Object> _videoProductionBoostButton;
    bool _videoBoostAvailable = false;
    Action _producingAction;
    Action _videoBoostAction;
};

} // namespace KVBFestivalSystem
