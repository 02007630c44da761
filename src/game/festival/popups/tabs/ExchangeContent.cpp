/*
 * Sells festival tokens for gold, one card per offer. OnSetup takes the offers from the festival
 * manager's current exchange activity and listens for the end of the festival; ShowOffers turns
 * them into ExchangeItem rows. A click on a row only asks for confirmation, and the exchange
 * happens in the static ExchangeItem::Exchange once the player agrees, after the offer has been
 * looked up again. Closing the tab hides the rows instead of destroying them, so that the next
 * opening can reuse them.
 */
#include "game/festival/popups/tabs/ExchangeContent.h"

#include "framework/localization/Localization.h"
#include "game/economy/currencies/KVBUtilities.h"
#include "game/festival/activities/PropertyActivities.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"

namespace KVBFestivalSystem {

using namespace Kit;
namespace L = Localization;

Node ExchangeItem::Make() {
    return Node("ExchangeItem").With([](Engine::Object& object) { object.Add<ExchangeItem>().Build(); });
}

void ExchangeItem::Build() {
    Card(Tone::Gold, Column(Stack(Rays(140).At(Anchor::MiddleCenter),
                                  Icon("icons/token_big", 110).As(&_exchangeSprite).At(Anchor::MiddleCenter))
                                .Size(150, 120),
                            Heading().Named("Tokens").As(&_tokenAmountLabel),
                            PriceButton(Tone::Gold, "icons/gold", Bind(this, &ExchangeItem::OnExchangeButtonClicked))
                                .Named("BuyTokens")
                                .As(&_goldAmountLabel))
                         .Spacing(8)
                         .Padding(14, 12))
        .Width(220)
        .Furnish(Owner());
}

void ExchangeItem::Init(std::shared_ptr<const FestivalExchangeProperties> props) {
    _props = std::move(props);
    const TALMOEngine::Currencies& cost = _props->GoldCost();
    // One card has room for one price, so an offer with several currencies is logged and its
    // labels are left as they were.
    if (cost.KeyCount() > 1) {
        Log::Error("The festivalsystem should contain only one normal currency per exchange.");
        return;
    }
    // An offer without a cost shows 0, because there is no currency at index 0 to read.
    _goldAmountLabel->SetLocalizedString(cost.KeyCount() == 1 ? L::Integer(cost.GetCurrency(0)->Value())
                                                              : L::Integer(std::int64_t{0}));
    _tokenAmountLabel->SetLocalizedString(L::Integer(_props->Tokens().Amount()));
}

void ExchangeItem::OnExchangeButtonClicked() {
    if (!_props)
        return;
    // The callback captures this copy and not the item: ShowOffers may destroy the row while the
    // question is still open, and the offer has to outlive it.
    const std::shared_ptr<const FestivalExchangeProperties> props = _props;
    PopupManager::Instance()->RequestPopup(
        GenericPopupRequest(
            L::Key("exchange"),
            L::Format(L::Key("exchange_A_for_B"), KVBUtilities::LocalizedString(props->GoldCost()),
                      KVBUtilities::LocalizedString(props->Tokens())),
            L::Key("exchange"), L::Key("cancel"), _exchangeSprite->GetSprite(), [props] { Exchange(props); }, {}, {},
            true, false)
            .SetGreenPaysGold(true));
}

void ExchangeItem::Exchange(const std::shared_ptr<const FestivalExchangeProperties>& props) {
    // The festival may have ended, or moved on to a phase without these offers, while the player made up their mind.
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    // Each lookup passes null on, so a missing manager, festival or activity ends in the return
    // below.
    Festival* festival = manager ? manager->CurrentFestival() : nullptr;
    const auto exchange = manager ? manager->GetFirstActivity<FestivalCurrenciesExchange>() : nullptr;
    if (!festival || !exchange ||
        std::ranges::find(exchange->Props().Exchanges(), props) == exchange->Props().Exchanges().end())
        return;
    festival->Wallet().ExchangeIgnoreHardCap(*props);
}

Node ExchangeContent::Make() {
    return Node("Exchange").Hidden().With([](Engine::Object& object) { object.Add<ExchangeContent>().Build(); });
}

void ExchangeContent::Build() {
    Column(Body().Named("Description").As(&_descriptionLabel),
           Row().Named("Offers").Spacing(16).As(&_exchangeItemsContainer), TallSpacer())
        .Spacing(16)
        .Furnish(Owner());
}

void ExchangeContent::OnSetup(const ContentParams& contentParams) {
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    const auto exchange = manager ? manager->GetFirstActivity<FestivalCurrenciesExchange>() : nullptr;
    // Runs with null as well when no exchange is active, which clears the rows.
    ShowOffers(exchange ? exchange->SharedProps() : nullptr);
    if (const auto* param = contentParams.GetParam<FestivalContentParam>(); param && param->Festival) {
        // Ends the earlier subscription before the festival is replaced, so a second setup doesn't
        // go on listening to the old one.
        _festivalStopped.Cancel();
        _festival = param->Festival;
        _festivalStopped = _festival->FestivalStoppedEvent.Subscribe(Bind(this, &ExchangeContent::OnFestivalStopped));
    }
}

void ExchangeContent::ShowOffers(std::shared_ptr<const FestivalCurrenciesExchangeProperties> props) {
    // The same properties with rows already made need no work. If there are no rows yet, the
    // method goes on even for equal pointers.
    if (props == _props && !_itemObjects.empty())
        return;
    // The objects are destroyed through the handles, so this has to come before the list is
    // cleared.
    for (const Handle<ExchangeItem>& item : _itemObjects)
        item->Owner().Destroy();
    _itemObjects.clear();
    _props = std::move(props);
    if (!_props)
        return;
    for (const auto& offer : _props->Exchanges()) {
        _itemObjects.emplace_back(ExchangeItem::Make().AddTo(*_exchangeItemsContainer).Require<ExchangeItem>());
        _itemObjects.back()->Init(offer);
    }
}

void ExchangeContent::OnContentOpened() {
    _descriptionLabel->SetLocalizedString(
        L::Format(L::Key("exchange_A_for_B"), L::Key("gold"),
                  L::Key(EnumExtentions::ToLocalizationKey(FestivalCurrencyType::Token))));
    // Rows kept from an earlier opening were switched off when the tab closed and must be switched
    // on again.
    for (const Handle<ExchangeItem>& item : _itemObjects)
        item->Owner().SetActive(true);
}

void ExchangeContent::OnContentClosed() {
    for (const Handle<ExchangeItem>& item : _itemObjects)
        item->Owner().SetActive(false);
    // Once the tab is closed, the end of the festival must no longer close the popup from here.
    _festivalStopped.Cancel();
    _festival = nullptr;
}

void ExchangeContent::OnFestivalStopped() {
    // Without a view there is nothing to close, and the event is ignored.
    if (PopupBaseView* view = PopupView())
        view->OnCloseClicked();
}

} // namespace KVBFestivalSystem
