/*
 * Builds and fills the rows of the delivery tab: one kind for a request still open, another for a
 * character's thanks. A request row is built first, then bound by Init to its delivery properties
 * and a wallet, after which each balance change runs UpdateProgress until Deinit cuts the link.
 * The thanks row is filled once and follows nothing. Both take portrait and name from
 * ShowCharacter.
 */
#include "game/festival/popups/tabs/FestivalDeliveryItemView.h"

#include "framework/localization/Localization.h"
#include "game/festival/assets/FestivalCharacterAssetCollection.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/properties/RequirementProperties.h"
#include "game/festival/wallet/FestivalWallet.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"

#include <algorithm>

namespace KVBFestivalSystem {

using namespace Kit;
namespace L = Localization;

namespace {

// Small enough that three requests and the deliver button fit the tab.
constexpr Vector2 PortraitSize{50, 60};

} // namespace

// Shared by both kinds of row, so a character looks the same when asking and when thanking.
void ShowCharacter(FestivalCharacterType character, Engine::UI::Image& image, LocalizedText& name) {
    const FestivalCharacter look = FestivalCharacterAssetCollection::Instance()->GetAsset(character);
    image.SetSprite(look.CharacterSprite());
    name.SetLocalizedString(look.ColoredCharacterName());
}

Node FestivalDeliveryItemView::Make() {
    return Node("DeliveryItem").With([](Engine::Object& object) { object.Add<FestivalDeliveryItemView>().Build(); });
}

void FestivalDeliveryItemView::Build() {
    // The handles bound with As in this layout are what Init and UpdateProgress write to, so Build
    // has to run before either of them.
    const Node character = Picture().Size(PortraitSize.x, PortraitSize.y).As(&_characterImage);
    const Node words = Column(Line().As(&_characterNameLabel).Align(Anchor::MiddleLeft).Grow(),
                              Caption().As(&_messageLabel).Align(Anchor::UpperLeft).Grow())
                           .Spacing(2)
                           .Grow();
    // The bar is bound twice, once for its fill and once for its label. The tick is stacked over
    // the bar's right end, and UpdateProgress decides whether it shows.
    const Node progress = Column(Row(Icon({}, 28).As(&_currencyIcon), Line().As(&_currencyNameLabel)).Spacing(6),
                                 Stack(ProgressBar(Tone::Green).As(&_progressBarFill).As(&_progressLabel),
                                       Icon("glyphs/check", 30)
                                           .Named("Completed")
                                           .Tint(Colors::Good)
                                           .At(Anchor::MiddleRight, {-4, 0})
                                           .As(&_progressCompleted)))
                              .Spacing(4)
                              .Width(250);
    Card(Tone::Cream,
         Row(character, words, progress,
             RoundButton(Tone::Blue, "glyphs/question", Bind(this, &FestivalDeliveryItemView::OnHelpClicked), 48)
                 .Named("Help"))
             .Spacing(12)
             .Padding(12, 0))
        .Furnish(Owner());
}

// Shares ownership of the properties, as later balance changes and the help button read them
// again. The currency type and both messages are taken out once here.
void FestivalDeliveryItemView::Init(std::shared_ptr<const FestivalDeliveryProperties> deliveryProps,
                                    FestivalWallet& wallet) {
    _wallet = wallet;
    _deliveryProperties = std::move(deliveryProps);
    const FestivalDeliveryProperties& props = *_deliveryProperties;
    _currencyType = props.Currency().CurrencyType();
    // The message properties are optional; a delivery without them shows an empty text instead of
    // failing on a null pointer.
    _inProgressMessage = props.ContentMessageProperties() ? props.ContentMessageProperties()->FormattedMessage()
                                                          : L::EmptyLocalizedString;
    _helperMessage =
        props.HelperMessageProperties() ? props.HelperMessageProperties()->FormattedMessage() : L::EmptyLocalizedString;
    ShowCharacter(props.Character(), *_characterImage, *_characterNameLabel);
    _currencyIcon->SetSprite(FestivalCurrencyAssetCollection::Instance()->GetAsset(props.Currency()));
    _currencyNameLabel->SetLocalizedString(L::Key(EnumExtentions::ToLocalizationKey(_currencyType)));
    // The subscription covers later changes of the balance; the direct call after it fills the row
    // with the balance held now. Wallet, properties, currency type and message must all be set by
    // then, since UpdateProgress reads them.
    _balanceChanges = wallet.BalanceChangedEvent.Subscribe(Bind(this, &FestivalDeliveryItemView::UpdateProgress));
    UpdateProgress();
}

// Can be called more than once: the exchange clears the wallet, so when OnDestroy follows an
// explicit Deinit, the subscription is not cancelled again. The properties stay, so the help
// button still works afterwards.
void FestivalDeliveryItemView::Deinit() {
    if (std::exchange(_wallet, nullptr))
        _balanceChanges.Cancel();
}

void FestivalDeliveryItemView::UpdateProgress() {
    // Nothing to show before Init or after Deinit.
    if (!_wallet || !_deliveryProperties)
        return;
    const std::int64_t have = _wallet->GetValue(_currencyType);
    const std::int64_t need = _deliveryProperties->Currency().Amount();
    // The share is capped at a full bar, and a need of 0 counts as full, which also avoids
    // dividing by zero. With 30 of 40 the fill is 0.75; with 50 of 40 it is 1.
    _progressBarFill->SetFillAmount(need > 0 ? std::min(static_cast<float>(have) / static_cast<float>(need), 1.0f) : 1);
    // Compares the whole numbers rather than the float share, so rounding cannot show the tick too
    // early.
    _progressCompleted->SetActive(have >= need);
    // The amount shown stops at what is asked: a balance of 50 for a need of 40 reads as 40 of 40.
    _progressLabel->SetLocalizedString(
        L::Format(L::Key("progress"), L::Integer(std::min(have, need)), L::Integer(need)));
    _messageLabel->SetLocalizedString(_inProgressMessage);
}

// Needs only what Init stored, not the wallet. The popup is titled with the currency's name and
// shows its icon beside the helper message.
void FestivalDeliveryItemView::OnHelpClicked() {
    if (!_deliveryProperties)
        return;
    PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetInfoPopup(
        L::Key(EnumExtentions::ToLocalizationKey(_currencyType)), _helperMessage,
        FestivalCurrencyAssetCollection::Instance()->GetAsset(_currencyType), true, false));
}

Node FestivalDeliveryCompletedItemView::Make() {
    return Node("DeliveryCompletedItem").With([](Engine::Object& object) {
        object.Add<FestivalDeliveryCompletedItemView>().Build();
    });
}

// The same portrait and words as in a request row, but on a green card and without progress or
// help.
void FestivalDeliveryCompletedItemView::Build() {
    Card(Tone::Green, Row(Picture().Size(PortraitSize.x, PortraitSize.y).As(&_characterImage),
                          Column(Line().As(&_characterNameLabel).Align(Anchor::MiddleLeft).Grow(),
                                 Caption().As(&_messageLabel).Align(Anchor::UpperLeft).Grow())
                              .Spacing(2)
                              .Grow())
                          .Spacing(12)
                          .Padding(12, 8))
        .Furnish(Owner());
}

// Reads the properties during the call and keeps no reference to them, so unlike a request row
// this one needs no Deinit. A delivery without a success message leaves the text empty.
void FestivalDeliveryCompletedItemView::Init(const FestivalDeliveryProperties& deliveryProps) {
    _messageLabel->SetLocalizedString(deliveryProps.SuccessMessageProperties()
                                          ? deliveryProps.SuccessMessageProperties()->FormattedMessage()
                                          : L::EmptyLocalizedString);
    ShowCharacter(deliveryProps.Character(), *_characterImage, *_characterNameLabel);
}

} // namespace KVBFestivalSystem
