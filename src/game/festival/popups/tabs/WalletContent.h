#pragma once

#include "base/Event.h"
#include "base/time/TimeSpan.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/festival/currencies/FestivalCurrencyType.h"
#include "game/interface/kit/Node.h"
#include "game/interface/popups/BaseContent.h"

namespace KVBFestivalSystem {

class Festival;

/// One row of the wallet tab: how full the store of one festival currency is, and a way to make it larger.
class WalletCurrencyItem final : public Engine::Component {
public:
    static Kit::Node Make();

    void UpdateLookWallet(std::shared_ptr<Festival> festival, FestivalCurrencyType currencyType);
    void UpdateAmounts();
    void OnPlusButtonClicked();

private:
    void Build();
    void OnDestroy() override;

    Handle<LocalizedText> _title;
    Handle<Engine::UI::Image> _icon;
    Handle<LocalizedText> _walletProgressLabel;
    Handle<Engine::UI::Image> _walletProgressAmountFill;
    Handle<LocalizedText> _walletDescriptionText;
    Handle<Engine::Object> _walletPlusButtonGroup;
    std::shared_ptr<Festival> _festival;
    FestivalCurrencyType _currencyType = FestivalCurrencyType::Crate;
    Subscription _softCapChanges;
};

/// The festival popup's wallet tab: the four stores, and the time left to the delivery's deadline.
class WalletContent final : public BaseContent {
public:
    static Kit::Node Make();

    /// The least time left of the current delivery phase; zero in any other phase.
    TimeSpan TimeUntilEndDeliveryPhase() const;

private:
    /// Also makes the rows, one for each of the wallet's currencies.
    void Build();
    void OnDestroy() override;

    void OnSetup(const ContentParams& contentParams) override;
    void OnContentOpened() override;
    void OnContentClosed() override;

    void ShowWallet();
    void UpdateTimers();
    void OnFestivalStopped();
    void Unbind();

    Handle<Engine::Object> _walletItemContainer;
    Handle<LocalizedText> _title;
    Handle<LocalizedText> _description1;
    std::vector<Handle<WalletCurrencyItem>> _items;
    std::shared_ptr<Festival> _festival;
    Subscription _festivalStopped;
    Subscription _phaseChanges;
};

} // namespace KVBFestivalSystem
