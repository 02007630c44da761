#pragma once

#include "base/Event.h"
#include "framework/localization/LocalizedText.h"
#include "game/city/balloons/BalloonView.h"

namespace Engine::UI {
class Image;
}
namespace KVB {
class CurrencyAnimationSource;
}

namespace KVBFestivalSystem {

class FestivalCurrencyBalloon;

/// A balloon of festival currency over the traffic. Each tap collects one unit, which flies to the HUD; a full wallet
/// keeps the rest, and says so.
class FestivalCurrencyBalloonView final : public BalloonView {
public:
    FestivalCurrencyBalloonView(Settings settings, Engine::UI::Button& button, Engine::UI::Image& currencyIcon,
                                LocalizedText& currencyAmountLabel,
                                KVB::CurrencyAnimationSource& currencyAnimationSource);

    void Init(std::shared_ptr<Balloon> balloon) override;

private:
    void OnBalloonClicked() override;
    void OnDestroy() override;
    void UpdateAmount();
    void OnWalletFull();

    Handle<Engine::UI::Image> _currencyIcon;
    Handle<LocalizedText> _currencyAmountLabel;
    Handle<KVB::CurrencyAnimationSource> _currencyAnimationSource;
    std::shared_ptr<FestivalCurrencyBalloon> _festivalBalloon;
    Subscription _walletFull;
};

/// A balloon that tells of the festival to come.
class FestivalHintBalloonView final : public BalloonView {
public:
    FestivalHintBalloonView(Settings settings, Engine::UI::Button& button, LocalizedText& text)
        : BalloonView(settings, button), _text(text) {}

    void Init(std::shared_ptr<Balloon> balloon) override;

private:
    Handle<LocalizedText> _text;
};

} // namespace KVBFestivalSystem
