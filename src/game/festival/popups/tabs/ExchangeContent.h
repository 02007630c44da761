#pragma once

#include "base/Event.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/kit/Node.h"
#include "game/interface/popups/BaseContent.h"

namespace KVBFestivalSystem {

class Festival;
class FestivalCurrenciesExchangeProperties;
class FestivalExchangeProperties;

/// One offer of the exchange tab: so much gold for so many tokens.
class ExchangeItem final : public Engine::Component {
public:
    static Kit::Node Make();

    void Init(std::shared_ptr<const FestivalExchangeProperties> props);
    void OnExchangeButtonClicked();

private:
    void Build();
    /// After the player has agreed, which may be after the festival has ended.
    static void Exchange(const std::shared_ptr<const FestivalExchangeProperties>& props);

    Handle<LocalizedText> _goldAmountLabel;
    Handle<LocalizedText> _tokenAmountLabel;
    Handle<Engine::UI::Image> _exchangeSprite;
    std::shared_ptr<const FestivalExchangeProperties> _props;
};

/// The festival popup's exchange tab, which sells festival tokens for gold.
class ExchangeContent final : public BaseContent {
public:
    static Kit::Node Make();

private:
    void Build();
    void OnSetup(const ContentParams& contentParams) override;
    void OnContentOpened() override;
    void OnContentClosed() override;
    void OnFestivalStopped();
    /// Makes the rows anew whenever the offers are not those that they show.
    void ShowOffers(std::shared_ptr<const FestivalCurrenciesExchangeProperties> props);

    Handle<Engine::Object> _exchangeItemsContainer;
    Handle<LocalizedText> _descriptionLabel;
    std::shared_ptr<Festival> _festival;
    std::vector<Handle<ExchangeItem>> _itemObjects;
    std::shared_ptr<const FestivalCurrenciesExchangeProperties> _props;
    Subscription _festivalStopped;
};

} // namespace KVBFestivalSystem
